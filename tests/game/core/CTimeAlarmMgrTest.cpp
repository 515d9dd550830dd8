#include "game/core/CTimeAlarmMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

// Runs `frames` updates of `delta` and returns the 1-based frames in which `count` rose.
std::vector<int> FiringFrames(CTimeAlarmMgr& mgr, int& count, int frames, float delta) {
    std::vector<int> fired;
    for (int f = 1; f <= frames; ++f) {
        int before = count;
        mgr.OnUpdate(delta);
        if (count != before) fired.push_back(f);
    }
    return fired;
}

TEST(CTimeAlarmMgr, FiringFramesFollowTheCountdown) {
    struct Case {
        float period;
        bool loop;
        float delta;
        int frames;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0.5f, true, 0.2f, 7, {3, 6}},  // 0.5 - 0.6 <= 0 on frame 3; the overshoot is dropped
        {0.0f, false, 0.016f, 3, {1}},  // a zero one-shot fires in the first update, once
        {0.5f, false, 0.25f, 4, {2}},   // reaching exactly 0 fires
        {1.0f, true, 0.0f, 10, {}},     // time scale 0: nothing advances
    };
    for (const Case& c : cases) {
        CTimeAlarmMgr mgr;
        int count = 0;
        mgr.SetAlarm(c.period, c.loop, [&](int) { ++count; });
        EXPECT_EQ(FiringFrames(mgr, count, c.frames, c.delta), c.expected) << "period " << c.period;
    }
}

TEST(CTimeAlarmMgr, RepeatingAlarmRemovedInItsOwnCallbackFiresOnce) {
    CTimeAlarmMgr mgr;
    int count = 0;
    CTimeAlarmMgr::Alarm self;
    self = mgr.SetAlarm(0.1f, true, [&](int) {
        ++count;
        mgr.RemoveAlarm(self);
    });
    for (int i = 0; i < 10; ++i) mgr.OnUpdate(0.1f);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(mgr.ActiveCount(), 0u);
}

TEST(CTimeAlarmMgr, AlarmRemovedOutsideAnUpdateMayFireOnceMore) {
    CTimeAlarmMgr mgr;
    int count = 0;
    auto alarm = mgr.SetAlarm(0.1f, true, [&](int) { ++count; });
    mgr.RemoveAlarm(alarm);
    mgr.OnUpdate(0.1f);  // still ticked in this update, then taken out
    mgr.OnUpdate(0.1f);
    EXPECT_EQ(count, 1);
    mgr.RemoveAlarm(alarm);  // a stale handle harms nobody
    mgr.OnUpdate(0.1f);
    EXPECT_EQ(count, 1);
}

TEST(CTimeAlarmMgr, AlarmSetInsideACallbackIsFirstTickedNextUpdate) {
    CTimeAlarmMgr mgr;
    int inner = 0;
    mgr.SetAlarm(0.0f, false, [&](int) { mgr.SetAlarm(0.0f, false, [&](int) { ++inner; }); });
    mgr.OnUpdate(0.1f);
    EXPECT_EQ(inner, 0);
    mgr.OnUpdate(0.1f);
    EXPECT_EQ(inner, 1);
}

TEST(CTimeAlarmMgr, CallbackGetsItsIndexAndTargetCheckSilencesDeadOwners) {
    CTimeAlarmMgr mgr;
    std::vector<int> indexes;
    mgr.SetAlarm(0.0f, false, [&](int i) { indexes.push_back(i); });
    mgr.SetAlarm(0.0f, false, [&](int i) { indexes.push_back(i); });
    mgr.OnUpdate(0.1f);
    EXPECT_EQ(indexes, (std::vector<int>{1, 0}));  // last to first

    int fired = 0;
    {
        engine::Node owner("owner");
        mgr.SetAlarmByObj(0.1f, true, &owner, [&](int) { ++fired; });
        mgr.OnUpdate(0.1f);
    }
    mgr.OnUpdate(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(mgr.ActiveCount(), 0u);
}

}  // namespace
}  // namespace game
