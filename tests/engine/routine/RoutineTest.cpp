/*
 * Checks when a routine resumes after waiting for game time, the next frame or the end of a frame,
 * and that it ends with its component. A small component records the frame count at each step it
 * reaches, while the tests advance a TestWorld frame by frame and read that record or the number
 * of running routines.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs one routine and records in which frame each of its steps ran.
class Stepper : public engine::Component {
public:
    std::vector<long> steps;
    engine::Routine Seconds(float s) {
        steps.push_back(engine::Time::FrameCount());
        co_await engine::WaitSeconds{s};
        steps.push_back(engine::Time::FrameCount());
    }
    engine::Routine Frames() {
        steps.push_back(engine::Time::FrameCount());
        co_await engine::NextFrame{};
        steps.push_back(engine::Time::FrameCount());
        co_await engine::EndOfFrame{};
        steps.push_back(engine::Time::FrameCount());
    }
};

TEST(Routine, WaitsFollowGameTimeAndStopWithTheTimeScale) {
    testing_support::TestWorld world;
    auto* s = world.scene().CreateNode("n")->AddComponent<Stepper>();
    s->StartRoutine(s->Seconds(0.5f));
    EXPECT_EQ(s->steps.size(), 1u);  // ran at once up to its first wait
    world.Frames(3, 0.1f);
    EXPECT_EQ(s->steps.size(), 1u);
    engine::Time::SetTimeScale(0.0f);
    world.Frames(10, 0.1f);
    EXPECT_EQ(s->steps.size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    world.Frames(2, 0.1f);
    ASSERT_EQ(s->steps.size(), 2u);
    // Frames 1 to 3 pass 0.3 s, frames 4 to 13 pass none at scale 0, and frames 14 and 15 add the
    // missing 0.2 s.
    EXPECT_EQ(s->steps[1], 15);  // 0.5 s of game time passed in frame 15
}

TEST(Routine, NextFrameAndEndOfFrame) {
    testing_support::TestWorld world;
    auto* s = world.scene().CreateNode("n")->AddComponent<Stepper>();
    s->StartRoutine(s->Frames());
    world.Frame();
    // The first step runs inside StartRoutine, in frame 0; both waits then end within the single
    // frame that follows.
    EXPECT_EQ(s->steps, (std::vector<long>{0, 1, 1}));
}

TEST(Routine, StopsWithItsComponent) {
    testing_support::TestWorld world;
    engine::Node* n = world.scene().CreateNode("n");
    auto* s = n->AddComponent<Stepper>();
    s->StartRoutine(s->Seconds(0.1f));
    n->SetActive(false);
    // Checked before any frame runs: deactivating the node drops the routine at once.
    EXPECT_EQ(world.scene().Routines().Count(), 0u);
    n->SetActive(true);
    s->StartRoutine(s->Seconds(0.1f));
    n->Destroy();
    world.Frames(20, 0.1f);
    EXPECT_EQ(world.scene().Routines().Count(), 0u);
}

}  // namespace
