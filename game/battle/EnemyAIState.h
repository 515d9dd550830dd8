#pragma once
// The enemies' combat AI: on alert it probes a radius of 10 every 0.5 to 2 s (the battle's random
// stream); once someone is found it hunts the nearest member of the squad, walks into reach and
// strikes, waiting its attack interval after each attack animation ends. With the squad gone it
// stands for the rest of the battle.
#include "game/battle/AIState.h"

namespace game {

class EnemyAIState : public AIState {
public:
    float fPollInterval = 1.0f;  // seconds between target re-checks while attacking
    float fPollTimer = 0.0f;

    void Init(Charactor* c) override;
    void OnUpdate() override;
    void StartGame() override;
    void EndGame() override;
    void AttackState() override;

private:
    void PollFindEnemy();
    static float AlertDelay();
};

}  // namespace game
