/*
 * Works out the pay for time away from the saved stamp: IsDue decides whether there is any,
 * Seconds measures it, and Amount and TimeText turn that count into gold and text.
 */
#include "game/player/OfflineEarnings.h"

#include "game/player/CHelperEconomy.h"
#include "game/player/WallTimer.h"

namespace game::OfflineEarnings {

bool IsDue(const PlayerInfo& data) {
    return !data.timeOfflineData.IsMin() && engine::WallClock::Now() >= data.timeOfflineData;
}

int Seconds(const PlayerInfo& data) {
    if (data.timeOfflineData.IsMin()) return 0;
    // A local copy is passed, so the record's own stamp stays as it was.
    engine::DateTime stamp = data.timeOfflineData;
    return WallTimer::SecondsSince(stamp);
}

mpz_class Amount(int seconds) { return CHelper::CalculateAverageEarns() * std::max(seconds, 0); }

std::string TimeText(int seconds) {
    // 183840 seconds split into 2 days, 3 hours and 4 minutes.
    const int days = seconds / 86400;
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    const std::string head = "离线时间：";
    if (days >= 1)
        return head + std::to_string(days) + "天" + std::to_string(hours) + "小时" + std::to_string(minutes) + "分钟";
    if (hours >= 1) return head + std::to_string(hours) + "小时" + std::to_string(minutes) + "分钟";
    if (minutes >= 1) return head + std::to_string(minutes) + "分钟";
    return head + "1分钟";
}

}  // namespace game::OfflineEarnings
