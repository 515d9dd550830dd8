#pragma once
// The enemies' combat AI: on alert it probes a radius of 10 every 0.5 to 2 s (the battle's random
// stream); once someone is found it hunts the nearest member of the squad, walks into reach and
// strikes, waiting its attack interval after each attack animation ends. With the squad gone it
// stands for the rest of the battle.
#include "game/battle/AIState.h"

namespace game {

class EnemyAIState : public AIState {
public:
    void OnUpdate() override;
    void StartGame() override;
    void EndGame() override;

private:
    static float AlertDelay();
};

}  // namespace game
