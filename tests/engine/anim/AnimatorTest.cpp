/*
 * A small rig with an Animator is stepped by chosen amounts of time, and the tests read back its
 * state, triggers, normalised time, fired events and node poses. Parameters set between steps take
 * effect in the next Step, which takes a transition and then plays its time in the new state. Each
 * test builds its own rigs, but the time scale and the two pose switches on Animator are global,
 * so a test that changes one puts it back.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/anim/AnimatorTestRig.h"

namespace engine {
namespace {

using test::AnimatorRig;
using Names = std::vector<std::string>;

constexpr float kFrame = 0.02f;

TEST(AnimatorTest, StartsInTheDefaultStateAndFollowsTheRunBool) {
    AnimatorRig rig;
    ASSERT_TRUE(rig.controller);
    rig.Step(kFrame);
    EXPECT_TRUE(rig.animator->IsName("idle"));
    rig.animator->SetBool("run", true);
    rig.Step(kFrame);
    EXPECT_EQ(rig.animator->GetCurrentStateName(), "run");
    EXPECT_TRUE(rig.animator->GetBool("run"));
    rig.Run(1.0f, kFrame);
    EXPECT_TRUE(rig.animator->IsName("run")) << "a bool keeps the state while it holds";
    rig.animator->SetBool("run", false);
    rig.Step(kFrame);
    EXPECT_TRUE(rig.animator->IsName("idle"));
}

TEST(AnimatorTest, AttackTriggerIsConsumedAndTheStateReturnsAfterItsEnd) {
    struct Case {
        bool running;
        const char* after;
    };
    for (Case c : {Case{false, "idle"}, Case{true, "run"}}) {
        AnimatorRig rig;
        rig.animator->SetBool("run", c.running);
        rig.Step(kFrame);
        rig.animator->SetTrigger("attack");
        rig.Step(kFrame);
        EXPECT_TRUE(rig.animator->IsName("attack"));
        EXPECT_FALSE(rig.animator->IsTriggerSet("attack")) << "taking the transition consumes the trigger";
        // The clip is 1 s: the state still reads "attack" once its normalised time reaches 1 (the
        // enemy AI waits for exactly that), and leaves on the following frame.
        rig.Run(0.98f, kFrame);
        EXPECT_TRUE(rig.animator->IsName("attack"));
        // The entering step played 0.02 s and the run adds 0.98 s, which makes the full second.
        // The tolerance covers the rounding of some fifty float additions.
        EXPECT_GE(rig.animator->NormalizedTime(), 1.0f - 1e-4f);
        rig.Step(kFrame);
        EXPECT_EQ(rig.animator->GetCurrentStateName(), c.after);
    }
}

TEST(AnimatorTest, APendingAttackTriggerWaitsUntilItCanBeTakenOrIsReset) {
    AnimatorRig rig;
    rig.animator->SetTrigger("attack");
    rig.Step(kFrame);
    rig.Run(0.3f, kFrame);
    rig.animator->SetTrigger("attack");  // mid-swing: the attack does not restart itself
    rig.Step(kFrame);
    EXPECT_TRUE(rig.animator->IsName("attack"));
    // The swing is at about 0.34 here (0.02 + 0.3 + 0.02). The trigger still being set shows that
    // no transition has taken it.
    EXPECT_LT(rig.animator->NormalizedTime(), 0.5f);
    EXPECT_TRUE(rig.animator->IsTriggerSet("attack"));
    // Without the reset, the waiting trigger would start another swing once this one ends.
    rig.animator->ResetTrigger("attack");
    rig.Run(1.0f, kFrame);
    EXPECT_TRUE(rig.animator->IsName("idle")) << "a reset trigger starts no second swing";
}

TEST(AnimatorTest, DieWinsOverEverythingAndIsFinal) {
    AnimatorRig rig;
    rig.animator->SetTrigger("attack");
    rig.Step(kFrame);
    rig.animator->SetTrigger("die");
    // Set after die, so a rule that favours the latest trigger would pick the wrong state.
    rig.animator->SetTrigger("attack");
    rig.Step(kFrame);
    EXPECT_TRUE(rig.animator->IsName("die"));
    rig.animator->SetBool("run", true);
    rig.Run(3.0f, kFrame);
    EXPECT_TRUE(rig.animator->IsName("die"));
    EXPECT_GT(rig.animator->NormalizedTime(), 2.0f) << "a finished clip keeps counting";
    EXPECT_EQ(rig.log->names, (Names{"Death"})) << "the end event fires once; a swing cut short never hits";
}

TEST(AnimatorTest, EventsFireOncePerPassEvenWhenAStepJumpsPastThem) {
    struct Case {
        const char* name;
        float dt;
        float seconds;
        Names expected;
    };
    // The idle clip loops every second and fires Step once per pass. A single step of 2.2 s covers
    // two whole passes and ends before the third pass reaches its event. Steps of exactly 1.0 s
    // start and end at the same phase, so comparing phases alone would see no movement and miss
    // the event.
    const Case cases[] = {
        {"small steps", 0.02f, 2.0f, {"Step", "Step"}},
        {"steps landing exactly on the event", 0.25f, 2.0f, {"Step", "Step"}},
        {"a step longer than the loop", 2.2f, 2.2f, {"Step", "Step"}},
        {"steps of a whole loop", 1.0f, 3.0f, {"Step", "Step", "Step"}},
    };
    for (const Case& c : cases) {
        AnimatorRig rig;
        rig.Run(c.seconds, c.dt);
        EXPECT_EQ(rig.log->names, c.expected) << c.name;
    }
}

TEST(AnimatorTest, AttackHitFiresOnceWhenTheFrameJumpsPastIt) {
    AnimatorRig rig;
    rig.animator->SetTrigger("attack");
    rig.Step(0.1f);  // enters attack and plays 0.1 s
    rig.Step(0.8f);  // jumps over the hit at 0.4
    EXPECT_EQ(rig.log->names, (Names{"Hit"}));
    // The clip is now at 0.95 in the same pass, with the hit already behind it.
    rig.Step(0.05f);
    EXPECT_EQ(rig.log->names, (Names{"Hit"}));
}

TEST(AnimatorTest, SpeedScalesTimeAndZeroFreezesClipAndEvents) {
    AnimatorRig rig;
    rig.Step(kFrame);
    rig.animator->speed = 0.0f;
    const glm::vec3 before = rig.body->LocalPosition();
    const float nt = rig.animator->NormalizedTime();
    // At normal speed these 2 s would run through two loops and fire two Step events.
    rig.Run(2.0f, kFrame);
    EXPECT_FLOAT_EQ(rig.animator->NormalizedTime(), nt);
    EXPECT_EQ(rig.body->LocalPosition(), before);
    EXPECT_TRUE(rig.log->names.empty());

    rig.animator->speed = 2.0f;
    // 0.25 s at double speed is half of the 1 s loop.
    rig.Run(0.25f, 0.05f);
    EXPECT_NEAR(rig.animator->NormalizedTime(), nt + 0.5f, 1e-4f);

    Time::SetTimeScale(0.0f);  // a paused game freezes animators too
    rig.Run(1.0f, kFrame);
    EXPECT_NEAR(rig.animator->NormalizedTime(), nt + 0.5f, 1e-4f);
    // The scale outlives the rig; left at zero it would freeze the animators of later tests.
    Time::SetTimeScale(1.0f);
}

TEST(AnimatorTest, NormalisedTimeCountsLoops) {
    AnimatorRig rig;
    rig.Run(0.25f, 0.05f);
    EXPECT_NEAR(rig.animator->NormalizedTime(), 0.25f, 1e-4f);
    rig.Run(1.25f, 0.05f);
    // One whole loop and a half: the value is not wrapped back to 0.5.
    EXPECT_NEAR(rig.animator->NormalizedTime(), 1.5f, 1e-4f);
}

TEST(AnimatorTest, SamplesKeysLinearlyAndLoops) {
    AnimatorRig rig;
    rig.Run(0.25f, 0.05f);
    EXPECT_NEAR(rig.body->LocalPosition().y, 0.25f, 1e-4f);
    rig.Run(1.0f, 0.05f);
    EXPECT_NEAR(rig.body->LocalPosition().y, 0.25f, 1e-4f) << "one loop later the pose repeats";

    rig.animator->Play("attack", 0.5f);
    // A step of zero length applies the pose at the requested start without moving past it.
    rig.Step(0.0f);
    const glm::quat expected = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_GT(std::abs(glm::dot(rig.body->LocalRotation(), expected)), 0.9999f);
}

TEST(AnimatorTest, FadeBlendsFromThePreviousPose) {
    AnimatorRig rig;
    rig.Run(0.5f, 0.05f);  // idle: y = 0.5
    rig.animator->SetBool("run", true);
    rig.Step(0.1f);  // half of the 0.2 s fade into run (y = 2)
    EXPECT_TRUE(rig.animator->IsName("run"));
    EXPECT_TRUE(rig.animator->IsFading());
    // Halfway between 0.5 and 2 is 1.25. The idle pose is held where the fade began: had it played
    // on to 0.6, the blend would give 1.3.
    EXPECT_NEAR(rig.body->LocalPosition().y, 1.25f, 1e-3f);
    rig.Step(0.1f);
    EXPECT_NEAR(rig.body->LocalPosition().y, 2.0f, 1e-3f);
    EXPECT_FALSE(rig.animator->IsFading());
}

TEST(AnimatorTest, PosesOffKeepsStatesAndEventsButLeavesNodesAlone) {
    Animator::SetPosesApplied(false);
    AnimatorRig rig;
    rig.body->SetLocalPosition({7, 7, 7});
    rig.animator->SetTrigger("attack");
    // Long enough for the whole 1 s attack and the return to idle, but too short for idle to reach
    // its own Step event.
    rig.Run(1.2f, kFrame);
    Animator::SetPosesApplied(true);
    EXPECT_EQ(rig.body->LocalPosition(), glm::vec3(7, 7, 7));
    EXPECT_EQ(rig.log->names, (Names{"Hit"}));
    EXPECT_TRUE(rig.animator->IsName("idle"));
}

TEST(AnimatorTest, HeldPacedPosesStandStillAndCatchUpOnRelease) {
    AnimatorRig paced, everyFrame;
    // Only an animator with an interval is paced, and only paced ones obey the hold; everyFrame
    // keeps the default and serves as the control.
    paced.animator->poseInterval = 0.1f;
    paced.Run(0.2f, 0.05f);
    everyFrame.Run(0.2f, 0.05f);
    const float before = paced.body->LocalPosition().y;
    Animator::SetPacedPosesHeld(true);
    paced.Run(0.3f, 0.05f);
    everyFrame.Run(0.3f, 0.05f);
    const float heldAt = paced.body->LocalPosition().y;
    Animator::SetPacedPosesHeld(false);
    EXPECT_EQ(heldAt, before) << "a preview's pose waits while held";
    EXPECT_NEAR(everyFrame.body->LocalPosition().y, 0.5f, 1e-3f) << "the field's animators are not held";
    // The clock reached 0.5 during the hold, so this step lands on 0.55. The pose jumps there at
    // once instead of resuming from the held one.
    paced.Step(0.05f);
    EXPECT_NEAR(paced.body->LocalPosition().y, 0.55f, 1e-3f) << "time ran on: the next pose is of now";
}

// Destroys its own model when it hears an event, as a handler that removes a combatant might.
class DestroyOnEvent : public Component, public AnimationEventReceiver {
public:
    int calls = 0;
    void OnAnimationEvent(const std::string&) override {
        // Counting comes first because the next line destroys the node this component sits on,
        // after which no member may be touched.
        ++calls;
        GetScene()->DestroyImmediate(GetNode());
    }
};

TEST(AnimatorTest, EventsReachOnlyTheAnimatorsNodeAndSurviveAHandlerDestroyingIt) {
    AnimatorRig rig;
    auto* childLog = rig.body->AddComponent<test::EventLog>();
    rig.Run(0.6f, kFrame);
    EXPECT_EQ(rig.log->names, (Names{"Step"}));
    EXPECT_TRUE(childLog->names.empty());

    AnimatorRig doomed;
    doomed.root->AddComponent<DestroyOnEvent>();
    doomed.animator->Play("attack");
    // The step crosses the hit at 0.4, so the model is destroyed while its animator is still
    // inside the update. Afterwards only the scene is read, as the rig's pointers into the model
    // are dead.
    doomed.Step(0.9f);
    EXPECT_TRUE(doomed.scene.Roots().empty());
}

TEST(AnimatorTest, UnknownNamesAreIgnored) {
    AnimatorRig rig;
    rig.animator->SetBool("fly", true);
    // A trigger call on a bool must not switch it on, or the next step would enter run.
    rig.animator->SetTrigger("run");  // a bool, not a trigger
    rig.animator->Play("swim");
    rig.Step(kFrame);
    EXPECT_TRUE(rig.animator->IsName("idle"));
    EXPECT_FALSE(rig.animator->GetBool("run"));
}

}  // namespace
}  // namespace engine
