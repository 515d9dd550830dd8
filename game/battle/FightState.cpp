#include "game/battle/FightState.h"

#include "engine/core/Log.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"

namespace game {

FightState::FightState(FSMSystem* fsm) : FSMState(fsm) { em_stateId = EM_StateID::Fight; }

void FightState::DoBeforeEnter() {
    MessageCenter::RegisterListener(MessageType::Level_ExitFight, {this, &FightState::ExitFight});
    engine::Log::Info("entering the battle state");
}

void FightState::DoBeforeExit() {
    MessageCenter::RemoveListener(MessageType::Level_ExitFight, {this, &FightState::ExitFight});
}

void FightState::ExitFight(const KeyValueUpdate*) {
    if (_fsm) _fsm->PerformTransition(EM_Transition::Main);
}

}  // namespace game
