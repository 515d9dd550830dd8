#include "game/player/WallTimer.h"

#include "game/player/SaveRecordMembers.h"

#include <algorithm>
#include <climits>

namespace game::WallTimer {

int SecondsSince(engine::DateTime& stamp) {
    const engine::DateTime now = engine::WallClock::Now();
    if (stamp.IsMin()) return INT_MAX;
    if (stamp > now) stamp = now;
    // The 64-bit difference is capped before it is narrowed to int.
    return static_cast<int>(std::min<int64_t>(now.Seconds() - stamp.Seconds(), INT_MAX));
}

int Left(int& granted, engine::DateTime& start) {
    if (granted <= 0 || start.IsMin()) return 0;
    // Rebasing on every read is what keeps a clock set back from renewing the period: the start
    // that ends up ahead of the clock then holds only what was still left.
    const int passed = SecondsSince(start);
    if (passed >= granted) {
        granted = 0;
        start = engine::DateTime::MinValue();
        return 0;
    }
    granted -= passed;
    start = start.AddSeconds(passed);
    return granted;
}

void Grant(int& granted, engine::DateTime& start, int seconds) {
    if (Left(granted, start) <= 0) {
        granted = 0;
        start = engine::WallClock::Now();
    }
    // The repair pass holds a stored grant to the same ceiling.
    granted = SaveBounds::AddWithin(granted, seconds, SaveBounds::kMaxAccSeconds);
}

int CooldownLeft(int cooldown, engine::DateTime& lastUse) {
    if (lastUse.IsMin()) return 0;
    return std::max(cooldown - SecondsSince(lastUse), 0);
}

}  // namespace game::WallTimer
