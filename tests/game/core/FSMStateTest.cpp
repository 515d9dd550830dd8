/*
 * Drives a two-state machine with recording states and checks which hooks run and in what order.
 * Machine builds the pair and makes Main the default. Both states append to one shared log, so the
 * order of steps across the two can be read from a single list. The tests then take a transition,
 * try duplicates and missing entries, and run a machine that has no state.
 */
#include "game/core/FSMState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace game {
namespace {

// A state that records its enter/exit steps and the machine's current id at each.
class ProbeState : public FSMState {
public:
    ProbeState(FSMSystem* fsm, EM_StateID id, std::vector<std::string>* log) : FSMState(fsm), log_(log) {
        em_stateId = id;
    }
    void DoBeforeEnter() override { log_->push_back(std::string("enter ") + StateName(ID())); }
    void DoBeforeExit() override {
        // The machine's current id is logged beside the leaving state's own, which shows that the
        // id has already moved on when the exit step runs.
        log_->push_back(std::string("exit ") + StateName(ID()) + " cur=" + StateName(_fsm->CurEM_StateID()));
    }
    void Act() override { log_->push_back("act"); }
    void Reason() override { log_->push_back("reason"); }

private:
    std::vector<std::string>* log_;
};

struct Machine {
    FSMSystem fsm;
    std::vector<std::string> log;
    FSMState* main = nullptr;
    FSMState* fight = nullptr;
    Machine() {
        auto m = std::make_unique<ProbeState>(&fsm, EM_StateID::Main, &log);
        auto f = std::make_unique<ProbeState>(&fsm, EM_StateID::Fight, &log);
        m->AddTransition(EM_Transition::Fight, EM_StateID::Fight);
        f->AddTransition(EM_Transition::Main, EM_StateID::Main);
        // The raw pointers are taken before the moves, because the unique_ptrs are empty
        // afterwards. They stay usable only while the machine holds the states.
        main = m.get();
        fight = f.get();
        fsm.AddFsmState(std::move(m));
        fsm.AddFsmState(std::move(f));
        // Making a state the default runs its enter step, which is why "enter Main" heads the log
        // before any transition.
        fsm.SetCurDefaultState(main);
    }
};

TEST(FSMSystem, TransitionsRunExitBeforeEnterWithTheNewIdAlreadySet) {
    Machine m;
    EXPECT_TRUE(m.fsm.PerformTransition(EM_Transition::Fight));
    EXPECT_EQ(m.log, (std::vector<std::string>{"enter Main", "exit Main cur=Fight", "enter Fight"}));
    EXPECT_EQ(m.fsm.CurFSMState(), m.fight);
    // The fight state declares only Main.
    EXPECT_FALSE(m.fsm.PerformTransition(EM_Transition::Fight));
    EXPECT_FALSE(m.fsm.PerformTransition(EM_Transition::None));
    EXPECT_EQ(m.fsm.CurEM_StateID(), EM_StateID::Fight);
    m.log.clear();
    m.fsm.Update();
    EXPECT_EQ(m.log, (std::vector<std::string>{"act", "reason"}));
}

TEST(FSMSystem, DuplicatesAreRefused) {
    Machine m;
    std::vector<std::string> lines;
    int hook = engine::Log::AddHook([&](engine::LogLevel, const std::string& t) { lines.push_back(t); });
    // Main already maps Fight to the Fight state. The second target is refused, and the lookup
    // below still gives the first.
    EXPECT_FALSE(m.main->AddTransition(EM_Transition::Fight, EM_StateID::Main));
    EXPECT_EQ(m.main->GetOutPutStateID(EM_Transition::Fight), EM_StateID::Fight);
    EXPECT_FALSE(m.main->AddTransition(EM_Transition::None, EM_StateID::Main));
    EXPECT_FALSE(m.main->DeleteTransition(EM_Transition::Main));
    // The hook writes to the local `lines` by reference, so it must be gone before this test
    // returns.
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(lines, (std::vector<std::string>{"FSMState Error: AddTransition EM_Transition is repeat",
                                               "FSMState Error: AddTransition EM_Transition is null",
                                               "FSMState Error: DeleteTransition EM_Transition not in dic "}));
    std::vector<std::string> ignored;
    EXPECT_FALSE(m.fsm.AddFsmState(std::make_unique<ProbeState>(&m.fsm, EM_StateID::Main, &ignored)));
    EXPECT_EQ(m.fsm.FindState(EM_StateID::Main), m.main);
    EXPECT_FALSE(m.fsm.AddFsmState(nullptr));
}

TEST(FSMSystem, UpdateWithoutAStateDoesNothing) {
    FSMSystem fsm;
    fsm.Update();
    EXPECT_EQ(fsm.CurEM_StateID(), EM_StateID::None);
    EXPECT_FALSE(fsm.SetCurDefaultState(nullptr));
    EXPECT_FALSE(fsm.PerformTransition(EM_Transition::Main));
}

}  // namespace
}  // namespace game
