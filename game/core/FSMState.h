#pragma once
// The two-state game machine: a state declares the transitions it allows; the machine holds the
// states, knows the current one and pumps it once a frame. Built by GameMgr on "Game_Start".
#include <map>
#include <memory>
#include <vector>

namespace game {

enum class EM_StateID { None = 0, Main = 1, Fight = 2 };
enum class EM_Transition { None = 0, Main = 1, Fight = 2 };

const char* StateName(EM_StateID id);

class FSMSystem;

// Base of the main state and the fight state.
class FSMState {
public:
    explicit FSMState(FSMSystem* fsm) : _fsm(fsm) {}
    virtual ~FSMState() = default;

    EM_StateID ID() const { return em_stateId; }
    bool AddTransition(EM_Transition tran, EM_StateID id);
    bool DeleteTransition(EM_Transition tran);
    EM_StateID GetOutPutStateID(EM_Transition tran) const;

    virtual void DoBeforeEnter() {}
    virtual void DoBeforeExit() {}
    virtual void Act() = 0;     // the per-frame step
    virtual void Reason() = 0;  // the per-frame transition check

protected:
    std::map<EM_Transition, EM_StateID> dic;
    EM_StateID em_stateId = EM_StateID::None;
    FSMSystem* _fsm;
};

class FSMSystem {
public:
    // The machine owns its registered states.
    bool AddFsmState(std::unique_ptr<FSMState> state);
    bool DeleteFsmState(EM_StateID id);
    // Makes `state` current (it need not be registered) and runs its enter step.
    bool SetCurDefaultState(FSMState* state);
    bool PerformTransition(EM_Transition tran);
    void Update();

    EM_StateID CurEM_StateID() const { return _curEM_StateID; }
    FSMState* CurFSMState() const { return _curFSMState; }
    FSMState* FindState(EM_StateID id) const;

private:
    std::vector<std::unique_ptr<FSMState>> listState;
    EM_StateID _curEM_StateID = EM_StateID::None;
    FSMState* _curFSMState = nullptr;
};

}  // namespace game
