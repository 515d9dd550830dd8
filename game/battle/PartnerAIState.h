#pragma once
// The squad's combat AI (hero and partners): marching forward it seeks the nearest enemy within
// 10, walks into reach and strikes every attack interval; with no enemy near it keeps marching
// along +z. Backing off it forgets its target and walks to the route's start at (0, 0, -20).
#include "game/battle/AIState.h"

namespace game {

class PartnerAIState : public AIState {
public:
    void OnUpdate() override;
    void StartGame() override;
    void EndGame() override;
    void StartForwardOrBackoff(bool forward) override;
    void StartForward();
    void StartBackoff();
};

}  // namespace game
