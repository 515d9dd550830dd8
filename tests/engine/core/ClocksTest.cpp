/*
 * Checks that the frame clock gives exact totals over long runs and that the wall clock stops at
 * the calendar's limits instead of overflowing. Both clocks are static state, so the tests put
 * them back at the end.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

TEST(GameTime, FramesAddUpWithoutDrift) {
    Time::Reset();
    // The float nearest 1/60 is slightly too large: a plain sum of 4500 would pass 75, yet the
    // comparison is exact.
    for (int i = 0; i < 4500; ++i) Time::BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Time::GameTime(), 75.0);
    EXPECT_EQ(Time::RealTime(), 75.0);
    Time::SetTimeScale(2.0f);
    for (int i = 0; i < 60 * 3600; ++i) Time::BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Time::GameTime(), 75.0 + 7200.0);
    EXPECT_EQ(Time::RealTime(), 75.0 + 3600.0);
    Time::Reset();
}

TEST(WallClockSaturates, HugeStepsStopAtTheCalendarsEnds) {
    const DateTime start = *DateTime::FromCivil({2026, 3, 9, 15, 5, 0});
    const double steps[] = {9.3e18, 1e300, std::numeric_limits<double>::infinity()};
    for (double step : steps) {
        WallClock::Set(start);
        WallClock::Advance(step);
        EXPECT_EQ(WallClock::Now(), DateTime::MaxValue()) << step;
        EXPECT_EQ(WallClock::Now().ToSaveText(), "12/31/9999 23:59:59");
        WallClock::Advance(60);
        EXPECT_EQ(WallClock::Now(), DateTime::MaxValue());
    }
    WallClock::Set(start);
    // NaN has no direction to saturate in, so the clock stays where it was.
    WallClock::Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(WallClock::Now(), start);
    EXPECT_EQ(start.AddSeconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(start.AddSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
    EXPECT_EQ(start.AddSeconds(60).Seconds(), start.Seconds() + 60);
    WallClock::UseSystem();
}

}  // namespace
}  // namespace engine
