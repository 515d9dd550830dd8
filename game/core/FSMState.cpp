/*
 * Implements the transition table of a state and the machine that follows it. A transition is
 * looked up in the current state's table, the resulting id is resolved among the registered
 * states, and only then do the exit and enter steps run. Refusals are reported by return value and
 * leave the machine as it was.
 */
#include "game/core/FSMState.h"

#include "engine/core/Log.h"

namespace game {

const char* StateName(EM_StateID id) {
    switch (id) {
        case EM_StateID::None: return "None";
        case EM_StateID::Main: return "Main";
        case EM_StateID::Fight: return "Fight";
    }
    return "None";
}

bool FSMState::AddTransition(EM_Transition tran, EM_StateID id) {
    if (tran == EM_Transition::None) {
        engine::Log::Info("FSMState Error: AddTransition EM_Transition is null");
        return false;
    }
    if (id == EM_StateID::None) {
        engine::Log::Info("FSMState Error: AddTransition EM_StateID is null");
        return false;
    }
    // A second target for the same transition is refused, not overwritten; delete the old one
    // first to change it.
    if (dic.count(tran)) {
        engine::Log::Info("FSMState Error: AddTransition EM_Transition is repeat");
        return false;
    }
    dic[tran] = id;
    return true;
}

bool FSMState::DeleteTransition(EM_Transition tran) {
    if (tran == EM_Transition::None) {
        engine::Log::Info("FSMState Error: DeleteTransition EM_Transition is null");
        return false;
    }
    if (dic.erase(tran)) return true;
    engine::Log::Info("FSMState Error: DeleteTransition EM_Transition not in dic ");
    return false;
}

// None means the state does not allow this transition, which is why AddTransition rejects None as
// a target.
EM_StateID FSMState::GetOutPutStateID(EM_Transition tran) const {
    auto it = dic.find(tran);
    return it == dic.end() ? EM_StateID::None : it->second;
}

// Ids must be unique because lookups go by id. Ownership passes in either way: a refused state is
// destroyed on return.
bool FSMSystem::AddFsmState(std::unique_ptr<FSMState> state) {
    if (!state) return false;
    for (auto& s : listState)
        if (s->ID() == state->ID()) return false;
    listState.push_back(std::move(state));
    return true;
}

bool FSMSystem::DeleteFsmState(EM_StateID id) {
    if (id == EM_StateID::None) return false;
    for (auto it = listState.begin(); it != listState.end(); ++it) {
        if ((*it)->ID() != id) continue;
        if (_curFSMState == it->get()) _curFSMState = nullptr;  // never leave a dangling current state
        listState.erase(it);
        return true;
    }
    return false;
}

// No exit step runs for a previous state. The machine keeps only a raw pointer, so an unregistered
// state must outlive its time as the current one.
bool FSMSystem::SetCurDefaultState(FSMState* state) {
    if (!state) return false;
    _curEM_StateID = state->ID();
    _curFSMState = state;
    state->DoBeforeEnter();
    return true;
}

FSMState* FSMSystem::FindState(EM_StateID id) const {
    for (auto& s : listState)
        if (s->ID() == id) return s.get();
    return nullptr;
}

bool FSMSystem::PerformTransition(EM_Transition tran) {
    if (tran == EM_Transition::None || !_curFSMState) return false;
    EM_StateID id = _curFSMState->GetOutPutStateID(tran);
    if (id == EM_StateID::None) return false;
    FSMState* next = FindState(id);
    if (!next) return false;  // a target that was never registered: refuse rather than lose the state
    // The id changes before the exit step and the pointer after it: while Main leaves for Fight,
    // its DoBeforeExit sees CurEM_StateID as Fight but CurFSMState still as Main.
    _curEM_StateID = id;
    FSMState* old = _curFSMState;
    old->DoBeforeExit();
    _curFSMState = next;
    next->DoBeforeEnter();
    return true;
}

void FSMSystem::Update() {
    if (!_curFSMState) return;
    _curFSMState->Act();
    // The pointer is read again, so if Act changed the state, the new state's Reason runs in this
    // same frame.
    _curFSMState->Reason();
}

}  // namespace game
