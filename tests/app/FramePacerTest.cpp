// The desktop frame pacing: the rate for each kind of frame (motion at the display's rate, battery
// mode lower, input holding battery mode's motion rate for a while) and the sleep, which the loop
// takes with vsync too (a frame that changed nothing has no swap to wait in).
#include "app/shell/FramePacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FramePacerTest, RateFollowsTheDisplayBatteryInputAndCap) {
    // A displayHz of 0 runs the case without vsync, and a cap of 0 sets no limit of the game's
    // own. sinceInput is in seconds before the tested moment.
    struct Case {
        const char* what;
        bool calm, battery;
        double sinceInput;
        int cap, displayHz, fps;
    };
    // Where a cap and a display rate are both given, the lower wins: 60 under 144 Hz gives 60. The
    // flick row differs from the row above it only in its input, 0.5 s old instead of 100, and
    // that alone lifts the calm battery rate to kBatteryFps.
    const Case cases[] = {
        {"a dialog or a finger: full rate", false, false, 100.0, 0, 0, FramePacer::kActiveFps},
        {"only the idle field moves: it moves at the full rate too", true, false, 100.0, 0, 0, FramePacer::kActiveFps},
        {"a 75 Hz display that vsync follows", true, false, 100.0, 0, 75, 75},
        {"battery mode", false, true, 100.0, 0, 0, FramePacer::kBatteryFps},
        {"battery mode, idle field", true, true, 100.0, 0, 0, FramePacer::kBatteryCalmFps},
        {"battery mode, idle field, a flick just ended", true, true, 0.5, 0, 0, FramePacer::kBatteryFps},
        {"the game's own target is lower", false, false, 100.0, 24, 0, 24},
        {"the cap under a 144 Hz display", false, false, 100.0, 60, 144, 60},
    };
    for (const Case& c : cases) {
        FramePacer pacer(c.cap);
        pacer.SetVsync(c.displayHz > 0, c.displayHz);
        // The clock is passed in, so no case waits: with now at 1000, a flick 0.5 s ago is
        // reported at 999.5.
        pacer.InputSeen(1000.0 - c.sinceInput);
        EXPECT_EQ(pacer.TargetFps(1000.0, {c.calm, c.battery}), c.fps) << c.what;
    }
}

TEST(FramePacerTest, DecorationHoldsInBatteryModeOnACalmFieldAndUnderADialogLeftOpen) {
    struct Case {
        const char* what;
        bool calm, battery, dialog;
        double sinceInput;
        bool holds;
    };
    // The two card rows sit one second either side of kLeftOpenSeconds, with calm and battery both
    // off, so only the age of the last input separates them.
    const Case cases[] = {
        {"battery mode, idle field", true, true, false, 100.0, true},
        {"battery mode, a finger on the field", false, true, false, 100.0, false},
        {"battery mode, a flick just ended", true, true, false, 0.5, false},
        {"normal mode, idle field", true, false, false, 100.0, false},
        {"a card left open", false, false, true, FramePacer::kLeftOpenSeconds + 1, true},
        {"a card the player just opened or touched", false, false, true, FramePacer::kLeftOpenSeconds - 1, false},
        {"a battle, untouched: no dialog", false, false, false, 100.0, false},
    };
    for (const Case& c : cases) {
        // A new pacer for each case, so input seen in one row cannot hold the rate or the
        // decoration of the next.
        FramePacer pacer;
        pacer.InputSeen(1000.0 - c.sinceInput);
        EXPECT_EQ(pacer.HoldsDecoration(1000.0, {c.calm, c.battery, c.dialog}), c.holds) << c.what;
    }
}

TEST(FramePacerTest, SleepLeavesTheRestOfTheFrameWithAndWithoutVsync) {
    FramePacer pacer(60);
    // A 60 fps frame lasts about 16.67 ms; 4 ms are used, so about 12.67 ms remain.
    EXPECT_NEAR(pacer.SleepSeconds(10.0, 10.004, {}), 1.0 / 60 - 0.004, 1e-9);
    // 50 ms is past the whole frame, so the remainder is clamped to zero, not negative.
    EXPECT_EQ(pacer.SleepSeconds(10.0, 10.050, {}), 0.0) << "a slow frame sleeps not at all";

    // The display rate equals the cap, so the target stays 60 and only the margin changes the
    // result.
    pacer.SetVsync(true, 60);
    EXPECT_NEAR(pacer.SleepSeconds(10.0, 10.004, {}), 1.0 / 60 - 0.004 - FramePacer::kVsyncMargin, 1e-9)
        << "a frame that is not shown has no swap to wait in: the loop sleeps, waking early for a swap";
    // A calm battery frame has a longer period, but the work and the margin come off it in the
    // same way. The margin is written out as 0.002 here, so a change to kVsyncMargin shows up in
    // this check.
    EXPECT_NEAR(pacer.SleepSeconds(10.0, 10.004, {true, true}), 1.0 / FramePacer::kBatteryCalmFps - 0.004 - 0.002,
                1e-9);
}

}  // namespace
}  // namespace app
