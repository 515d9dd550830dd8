/*
 * Decides from the stamp of the last save whether time away counts, and turns its seconds into
 * gold and a dialog line; a stamp at its minimum means no save yet.
 */
#include "game/player/OfflineEarnings.h"

#include "game/player/CHelperEconomy.h"
#include "game/player/WallTimer.h"
#include "game/tables/TextKeys.h"

namespace game::OfflineEarnings {

bool IsDue(const PlayerInfo& data) {
    return !data.timeOfflineData.IsMin() && engine::WallClock::Now() >= data.timeOfflineData;
}

int Seconds(const PlayerInfo& data) {
    if (data.timeOfflineData.IsMin()) return 0;
    engine::DateTime stamp = data.timeOfflineData;
    return WallTimer::SecondsSince(stamp);
}

mpz_class Amount(int seconds) { return CHelper::CalculateAverageEarns() * std::max(seconds, 0); }

std::string TimeText(int seconds) {
    // Each unit is cut to what the larger one leaves: 183840 seconds are 2 days, 51 % 24 = 3 hours
    // and 3064 % 60 = 4 minutes.
    const int days = seconds / 86400;
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    const std::string d = std::to_string(days), h = std::to_string(hours), m = std::to_string(minutes);
    std::string span;
    if (days >= 1)
        span = texts::Format(tx::Duration_DHM, {d, h, m});
    else if (hours >= 1)
        span = texts::Format(tx::Duration_HM, {h, m});
    else
        span = texts::Format(tx::Duration_M, {minutes >= 1 ? m : std::string("1")});
    return texts::Format(tx::Offline_Time, {span});
}

}  // namespace game::OfflineEarnings
