#include "game/screens/MergeAccClock.h"

#include "engine/core/DateTime.h"
#include "game/player/CHelperEconomy.h"
#include "game/tables/Constants.h"

namespace game {
namespace {
const std::string kFreeNow = "<color=#00ff00><size=24>此次点击免费</size></color>";
}

int MergeAccClock::Remaining(const PlayerInfo& data) {
    if (data.nAccComposeTimeSec <= 0) return 0;
    // Both are whole seconds well inside the int range once the start is a real time; a start
    // at the minimum date-time means no acceleration, whatever seconds are left over.
    if (data.timeAccCompose.IsMin()) return 0;
    return CHelper::SecondsLeft(data.nAccComposeTimeSec, data.timeAccCompose);
}

int MergeAccClock::FreeCooldownLeft(const PlayerInfo& data) {
    if (data.timeFreeAccCompose.IsMin()) return 0;
    return CHelper::SecondsLeft(Constants::Ad_IdleSpeedUpFreeCD, data.timeFreeAccCompose);
}

bool MergeAccClock::IsFreeDue(const PlayerInfo& data) { return !data.bFirstFreeAcc || FreeCooldownLeft(data) <= 0; }

bool MergeAccClock::TryGrantFree(PlayerInfo& data) {
    if (!IsFreeDue(data)) return false;
    data.bFirstFreeAcc = true;
    engine::DateTime now = engine::WallClock::Now();
    data.timeFreeAccCompose = now;
    // An acceleration whose seconds have run out but which the main state has not cleared yet
    // counts as over: the free use then gives its full time from now.
    if (Remaining(data) <= 0) {
        data.nAccComposeTimeSec = 0;
        data.timeAccCompose = now;
    }
    data.nAccComposeTimeSec += Constants::Ad_IdleSpeedUpTime;
    return true;
}

std::string MergeAccClock::RemainingText(const PlayerInfo& data) {
    int left = Remaining(data);
    return left <= 0 ? "00:00" : CHelper::TimeToMS(static_cast<float>(left));
}

std::string MergeAccClock::FreeLabel(const PlayerInfo& data) {
    int left = FreeCooldownLeft(data);
    if (left <= 0) return kFreeNow;
    return "下次点击免费\n<color=#00ff00><size=24>" + CHelper::TimeToHMS(static_cast<float>(left)) + "</size></color>";
}

}  // namespace game
