/*
 * Advances tweens by hand and checks the values and callbacks at chosen moments. The runner and
 * the clock are global, so the fixture resets both around a test. Most tests use Run, which passes
 * the same step as game and real time; the pause test goes through Time::BeginFrame and Step()
 * instead, so that the time scale takes effect. Tweens write either into a local float by
 * reference or into nodes of a local scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"

namespace engine::tween {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        KillAll();
        Time::Reset();
    }
    void TearDown() override {
        // Some tests leave tweens running, among them endless ones, whose lambdas refer to locals
        // that are gone by now. They have to be removed before anything steps the runner again.
        KillAll();
        Time::Reset();
        // The pause test ends with a scale of 2, which must not carry over into later tests.
        Time::SetTimeScale(1.0f);
    }
    // Steps the runner in frames of `dt` game and real seconds.
    static void Run(float seconds, float dt = 0.01f) {
        // Adding 0.5 rounds to the nearest frame count. Plain truncation would lose a frame
        // whenever the division comes out just below a whole number.
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) TweenRunner::Global().Step(dt, dt);
    }
    Tween FloatTween(float& value, float to, float duration) {
        // Both lambdas hold a reference to the caller's float, so it has to outlive every step of
        // the tween.
        return To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, to, duration);
    }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop takes InOutBounce as the last enumerator, so a curve added after it would not be
    // covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << i;
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << i;
        // Times outside 0 to 1 are clamped, and the ends are compared exactly, so a finished tween
        // lands on its target without rounding error.
        EXPECT_EQ(Evaluate(e, -3.0f), 0.0f) << i;
        EXPECT_EQ(Evaluate(e, 7.0f), 1.0f) << i;
    }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
    // The expected values follow from the curves: out-quad at 0.5 is 1 - 0.5 * 0.5 = 0.75,
    // out-cubic is 1 - 0.125 = 0.875, and out-sine is the sine of 45 degrees.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},  // the default curve is out-quad
        {Ease::OutCubic, 0.5f, 0.875f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::OutSine, 0.5f, 0.70710678f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    float peak = 0.0f;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, static_cast<float>(i) / 100.0f));
    EXPECT_GT(peak, 1.05f) << "out-back overshoots before it settles";
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    float v = 0.0f;
    int steps = 0;
    bool done = false;
    // The returned handle is dropped, because the runner keeps the tween going by itself. Each
    // loop is one pass, so two yoyo loops last 2 seconds and end back at 0.
    FloatTween(v, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { done = true; });
    Run(0.5f);
    EXPECT_NEAR(v, 5.0f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(v, 10.0f, 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(v, 5.0f, 1e-3f);
    EXPECT_FALSE(done);
    Run(0.5f);
    EXPECT_NEAR(v, 0.0f, 1e-3f);
    EXPECT_TRUE(done);
    // The last pass counts as a step as well as completing the tween.
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, HeldDecorationStandsAtItsPeakWhileOtherTweensRun) {
    float pulse = 0.0f, once = 0.0f, move = 0.0f;
    FloatTween(pulse, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetDecoration();
    FloatTween(once, 1.0f, 1.0f).SetEase(Ease::Linear).SetDecoration();
    FloatTween(move, 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.2f);
    // All three stand at 0.2 here. In the 0.6 seconds of the hold, move goes on to 0.8, once stays
    // at 0.2 and pulse is put at 1.
    TweenRunner::Global().HoldDecoration(true);
    Run(0.3f);
    EXPECT_NEAR(pulse, 1.0f, 1e-4f) << "an endless highlight holds where it shows best";
    Run(0.3f);
    TweenRunner::Global().HoldDecoration(false);
    EXPECT_NEAR(pulse, 1.0f, 1e-4f);
    EXPECT_NEAR(once, 0.2f, 1e-4f) << "a tween that ends stands where it was";
    EXPECT_NEAR(move, 0.8f, 1e-4f);
    Run(0.1f);
    // After the hold, pulse is on its way back down, so 0.1 seconds takes it from 1 to 0.9.
    EXPECT_NEAR(pulse, 0.9f, 1e-4f) << "it goes on from its peak";
    EXPECT_NEAR(once, 0.3f, 1e-4f);
}

TEST_F(TweenTest, EndlessYoyoNeverCompletesAndRestartLoopsJumpBack) {
    float a = 0.0f, b = 0.0f;
    Tween endless = FloatTween(a, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    FloatTween(b, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    Run(1.25f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);  // third pass: forwards again, halfway
    EXPECT_NEAR(b, 2.5f, 1e-3f);  // second loop, a quarter in
    // The three restart loops are over after 3 seconds and leave b at its end value. The endless
    // tween is still active after 11.25 seconds.
    Run(10.0f);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_NEAR(b, 10.0f, 1e-3f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItBegins) {
    float v = 0.0f;
    FloatTween(v, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.3f);
    EXPECT_EQ(v, 0.0f);
    v = 4.0f;  // something else moved it during the delay
    Run(0.7f);
    // One second has passed, half of it delay, so the tween is halfway from 4 to 10, at 7. Had it
    // read its start value on creation, it would be at 5.
    EXPECT_NEAR(v, 4.0f + 6.0f * 0.5f, 1e-2f);
}

TEST_F(TweenTest, SequencePlaysInOrderWithCallbacksAndJoins) {
    std::vector<std::string> log;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Sequence seq = NewSequence();
    // Timeline: a runs from 0 to 0.5, b joins it from 0 to 1, the callback fires at 1 and c runs
    // from 1 to 1.5. Append therefore continues after the longest joined tween, and the callback
    // inserted at 0.25 adds no length.
    seq.Append(FloatTween(a, 1.0f, 0.5f).OnComplete([&] { log.push_back("a"); }))
        .Join(FloatTween(b, 1.0f, 1.0f).OnComplete([&] { log.push_back("b"); }))
        .AppendCallback([&] { log.push_back("after b"); })
        .Append(FloatTween(c, 1.0f, 0.5f).OnStart([&] { log.push_back("c starts"); }))
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); });
    seq.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Run(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
    EXPECT_EQ(c, 0.0f);
    Run(1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "a", "b", "after b", "c starts", "done"}));
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, PausedGameTimeStopsGameTweensButNotRealTimeOnes) {
    float game = 0.0f, real = 0.0f;
    FloatTween(game, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTween(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetRealTime();
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) {
        // BeginFrame comes first because Step() without arguments takes its time from the clock.
        // 30 frames of 1/60 second make 0.5 real seconds and, at scale 0, no game time.
        Time::BeginFrame(1.0f / 60.0f);
        Step();
    }
    EXPECT_EQ(game, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-3f);
    Time::SetTimeScale(2.0f);
    for (int i = 0; i < 15; ++i) {
        Time::BeginFrame(1.0f / 60.0f);
        Step();
    }
    EXPECT_NEAR(game, 0.5f, 1e-3f);  // a quarter second of real time at double speed
}

TEST_F(TweenTest, KillByTargetStopsItsTweensAndTheSequencesHoldingThem) {
    Scene scene;
    Node* a = scene.CreateNode("a");
    Node* b = scene.CreateNode("b");
    DOLocalMoveX(a, 10.0f, 1.0f);
    DOScale(a, 2.0f, 1.0f);
    Tween onB = DOLocalMoveX(b, 10.0f, 1.0f);
    bool sequenceDone = false;
    Sequence seq = NewSequence();
    seq.Append(DOLocalMoveY(b, 5.0f, 1.0f)).Append(DOLocalMoveZ(a, 5.0f, 1.0f));
    seq.OnComplete([&] { sequenceDone = true; });
    Run(0.1f);
    EXPECT_TRUE(IsTweening(a));
    // The three are the two free tweens on a and one for the sequence. The sequence goes as a
    // whole, although it is still playing its part on b and has not reached the one on a.
    EXPECT_EQ(Kill(a), 3);
    EXPECT_FALSE(IsTweening(a));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(onB.IsActive());
    float xAtKill = a->LocalPosition().x;
    Run(1.0f);
    EXPECT_EQ(a->LocalPosition().x, xAtKill);
    EXPECT_FALSE(sequenceDone);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, 10.0f);

    // Killing with completion jumps to the end and reports it.
    bool completed = false;
    DOLocalMoveX(a, -3.0f, 1.0f).OnComplete([&] { completed = true; });
    Run(0.1f);
    // The jump to the end value and the callback both happen inside Kill, with no further step
    // needed.
    Kill(a, true);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(a->LocalPosition().x, -3.0f);
}

TEST_F(TweenTest, TweensOnDestroyedTargetsStopWithoutCallbacks) {
    Scene scene;
    Node* gone = scene.CreateNode("gone");
    Node* stays = scene.CreateNode("stays");
    bool completed = false;
    DOLocalMoveX(gone, 10.0f, 0.5f).OnComplete([&] { completed = true; });
    Sequence seq = NewSequence();
    seq.Append(DOLocalMoveX(stays, 1.0f, 0.2f)).Append(DOScale(gone, 3.0f, 0.2f));
    Run(0.1f);
    // At 0.1 seconds the sequence is still moving the surviving node. The later part on the
    // destroyed one is enough to end all of it.
    scene.DestroyImmediate(gone);
    Run(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(TweenRunner::Global().ActiveCount(), 0u);
}

TEST_F(TweenTest, RelativeMovesStartFromWhereTheNodeStands) {
    Scene scene;
    Node* n = scene.CreateNode("n");
    n->SetLocalPosition({0, 100, 0});
    // Relative makes 60 an offset, so the node ends at 100 + 60 = 160 and not at 60.
    DOLocalMoveY(n, 60.0f, 0.5f).SetRelative();
    Run(0.5f);
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 160.0f);
    // A handle captured by its own callback is released once the tween ends (no leak under ASan).
    Tween self = DOLocalMoveX(n, 5.0f, 0.1f);
    self.OnComplete([self] { (void)self.IsActive(); });
    Run(0.2f);
    EXPECT_FALSE(self.IsActive());
}

}  // namespace
}  // namespace engine::tween
