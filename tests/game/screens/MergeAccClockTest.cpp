/*
 * Checks the time left of the merge acceleration, when a use of it is free, what a free grant
 * writes and what the labels say. The state is kept in a PlayerInfo: timeAccCompose and
 * nAccComposeTimeSec give the running period, timeFreeAccCompose starts the cool-down, and
 * bFirstFreeAcc tells that the first free use is spent. Each test fills a record of its own with
 * times relative to now, and the wall clock stands still meanwhile.
 */
#include "game/screens/MergeAccClock.h"

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "tests/game/player/PlayerTestWorld.h"

namespace game {
namespace {

class MergeAccClockTest : public test::PlayerTestWorld {
protected:
    void SetUp() override {
        PlayerTestWorld::SetUp();
        // Set after the base SetUp, so that nothing done there can replace them. The expected
        // texts and sums below rest on a grant of 300 seconds and a cool-down of 7200.
        Constants::Ad_IdleSpeedUpTime = 300;
        Constants::Ad_IdleSpeedUpFreeCD = 7200;
        now = engine::WallClock::Now();
    }
    engine::DateTime now;
};

TEST_F(MergeAccClockTest, NoAccelerationReadsZeroAndTheFirstUseIsFree) {
    PlayerInfo data;
    EXPECT_EQ(MergeAccClock::RemainingText(data), "00:00");
    EXPECT_EQ(MergeAccClock::FreeLabel(data), "<color=#00ff00><size=24>此次点击免费</size></color>");
    ASSERT_TRUE(MergeAccClock::TryGrantFree(data));
    EXPECT_TRUE(data.bFirstFreeAcc);
    EXPECT_EQ(data.timeAccCompose, now);
    EXPECT_EQ(data.timeFreeAccCompose, now);
    EXPECT_EQ(data.nAccComposeTimeSec, 300);
    EXPECT_EQ(MergeAccClock::RemainingText(data), "05:00");
    // Right after a free use the next one waits for the whole cool-down.
    EXPECT_FALSE(MergeAccClock::TryGrantFree(data));
    EXPECT_EQ(data.nAccComposeTimeSec, 300);
}

TEST_F(MergeAccClockTest, FirstUseIsFreeWhateverTheTimersSay) {
    PlayerInfo data;
    data.timeFreeAccCompose = now;  // as if a free use had just been made
    // The two records have the same timers and differ only in bFirstFreeAcc, so the flag alone
    // decides.
    PlayerInfo used = data;
    used.bFirstFreeAcc = true;
    EXPECT_FALSE(MergeAccClock::IsFreeDue(used));
    EXPECT_TRUE(MergeAccClock::TryGrantFree(data));
}

TEST_F(MergeAccClockTest, AFreeUseExtendsARunningAcceleration) {
    PlayerInfo data;
    data.bFirstFreeAcc = true;
    data.timeAccCompose = now.AddSeconds(-200);
    data.nAccComposeTimeSec = 300;  // 100 s left
    // Exactly the whole cool-down ago, the first second at which a use is free again.
    data.timeFreeAccCompose = now.AddSeconds(-7200);
    ASSERT_EQ(MergeAccClock::Remaining(data), 100);
    ASSERT_TRUE(MergeAccClock::TryGrantFree(data));
    // The period is counted from now on: what was left plus the new grant.
    EXPECT_EQ(data.timeAccCompose, now);
    // 100 seconds left plus 300 granted.
    EXPECT_EQ(data.nAccComposeTimeSec, 400);
    EXPECT_EQ(MergeAccClock::Remaining(data), 400);
}

TEST_F(MergeAccClockTest, AnUsedUpAccelerationNotYetClearedRestartsFromNow) {
    PlayerInfo data;
    data.bFirstFreeAcc = true;
    data.timeAccCompose = now.AddSeconds(-1000);
    data.nAccComposeTimeSec = 300;  // ran out 700 s ago
    // 300 - 1000 is -700, which has to count as nothing left. Added as it is, it would give a
    // period of -400 seconds in place of the full 300.
    ASSERT_TRUE(MergeAccClock::TryGrantFree(data));
    EXPECT_EQ(data.timeAccCompose, now);
    EXPECT_EQ(MergeAccClock::Remaining(data), 300);
}

TEST_F(MergeAccClockTest, CoolDownLabel) {
    struct Case {
        int sinceLastUse;
        const char* label;
    };
    // 3725 seconds left are 1 hour, 2 minutes and 5 seconds. Below an hour the hours are dropped,
    // so 65 seconds read 01:05. One second separates 00:01 from the free label.
    const Case cases[] = {
        {7200 - 3725, "下次点击免费\n<color=#00ff00><size=24>01:02:05</size></color>"},
        {7200 - 65, "下次点击免费\n<color=#00ff00><size=24>01:05</size></color>"},
        {7199, "下次点击免费\n<color=#00ff00><size=24>00:01</size></color>"},
        {7200, "<color=#00ff00><size=24>此次点击免费</size></color>"},
    };
    for (const Case& c : cases) {
        PlayerInfo data;
        data.bFirstFreeAcc = true;
        data.timeFreeAccCompose = now.AddSeconds(-c.sinceLastUse);
        EXPECT_EQ(MergeAccClock::FreeLabel(data), c.label) << c.sinceLastUse;
        // The label reads free exactly when a tap is free.
        EXPECT_EQ(MergeAccClock::IsFreeDue(data), c.sinceLastUse >= 7200) << c.sinceLastUse;
    }
}

}  // namespace
}  // namespace game
