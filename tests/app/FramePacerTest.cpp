// The desktop frame pacing: the rate for each kind of frame, input holding the full rate for a
// while, and the sleep with and without vsync.
#include "app/shell/FramePacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FramePacerTest, RateFollowsCalmBatteryInputAndCap) {
    struct Case {
        const char* what;
        bool calm, battery;
        double sinceInput;
        int cap, fps;
    };
    const Case cases[] = {
        {"a dialog or a finger: full rate", false, false, 100.0, 0, FramePacer::kActiveFps},
        {"only the idle field moves", true, false, 100.0, 0, FramePacer::kCalmFps},
        {"the field, but a flick just ended", true, false, 0.5, 0, FramePacer::kActiveFps},
        {"battery mode", false, true, 100.0, 0, FramePacer::kBatteryFps},
        {"battery mode, idle field", true, true, 100.0, 0, FramePacer::kBatteryCalmFps},
        {"the game's own target is lower", false, false, 100.0, 24, 24},
    };
    for (const Case& c : cases) {
        FramePacer pacer(c.cap);
        // The clock is passed in, so a case sets only the gap: 0.5 puts the last input at 999.5
        // against a now of 1000, still inside the hold, while 100 puts it at 900, long past it.
        pacer.InputSeen(1000.0 - c.sinceInput);
        EXPECT_EQ(pacer.TargetFps(1000.0, {c.calm, c.battery}), c.fps) << c.what;
    }
}

TEST(FramePacerTest, DecorationHoldsOnlyInBatteryModeOnACalmField) {
    struct Case {
        const char* what;
        bool calm, battery;
        double sinceInput;
        bool holds;
    };
    // Holding needs three things at once: battery mode, a calm field and no recent input. Each row
    // after the first breaks exactly one of them.
    const Case cases[] = {
        {"battery mode, idle field", true, true, 100.0, true},
        {"battery mode, a dialog or a finger", false, true, 100.0, false},
        {"battery mode, a flick just ended", true, true, 0.5, false},
        {"normal mode, idle field", true, false, 100.0, false},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.InputSeen(1000.0 - c.sinceInput);
        EXPECT_EQ(pacer.HoldsDecoration(1000.0, {c.calm, c.battery}), c.holds) << c.what;
    }
}

TEST(FramePacerTest, SleepLeavesTheRestOfTheFrameAndTrustsVsyncAtFullRate) {
    FramePacer pacer(60);
    // The frame began at 10.0 and its work ended at 10.004, so of the 16.67 ms a 60 fps frame
    // lasts, 12.67 ms are left to sleep.
    EXPECT_NEAR(pacer.SleepSeconds(10.0, 10.004, {}), 1.0 / 60 - 0.004, 1e-9);
    EXPECT_EQ(pacer.SleepSeconds(10.0, 10.050, {}), 0.0) << "a slow frame sleeps not at all";

    pacer.SetVsync(true, 60);
    EXPECT_EQ(pacer.SleepSeconds(10.0, 10.004, {}), 0.0) << "the swap waits for the display";
    // No input was ever reported to this pacer, which must count as no recent input or the calm
    // rate would not apply. The sleep stays strictly below the rest of the calm frame, leaving the
    // last part of the wait to the swap.
    const double calm = pacer.SleepSeconds(10.0, 10.004, {true, false});
    EXPECT_GT(calm, 1.0 / 60) << "the calm rate on a 60 Hz display still sleeps";
    EXPECT_LT(calm, 1.0 / FramePacer::kCalmFps - 0.004);
}

}  // namespace
}  // namespace app
