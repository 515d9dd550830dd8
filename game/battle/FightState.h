#pragma once
// The battle state of the two-state machine, as far as the idle field needs it: entered on
// "Main_Battle", it hands back to the main state on "Level_ExitFight". Waves, combatants and the
// settlement come with the battle itself.
#include "game/core/FSMState.h"
#include "game/core/KeyValueUpdate.h"

namespace game {

class FightState : public FSMState {
public:
    explicit FightState(FSMSystem* fsm);

    void DoBeforeEnter() override;
    void DoBeforeExit() override;
    void Act() override {}
    void Reason() override {}

    void ExitFight(const KeyValueUpdate* kv);
};

}  // namespace game
