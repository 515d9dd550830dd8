/*
 * Reads and grants merge acceleration on the timers kept in the player record. Even the reads take
 * a mutable record, because WallTimer moves the stored start up to now and deducts the passed
 * seconds, or pulls a future stamp back.
 */
#include "game/screens/MergeAccClock.h"

#include "engine/core/DateTime.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/WallTimer.h"
#include "game/tables/Constants.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {}

int MergeAccClock::Remaining(PlayerInfo& data) { return WallTimer::Left(data.nAccComposeTimeSec, data.timeAccCompose); }

int MergeAccClock::FreeCooldownLeft(PlayerInfo& data) {
    return WallTimer::CooldownLeft(Constants::Ad_IdleSpeedUpFreeCD, data.timeFreeAccCompose);
}

// Until the first grant sets bFirstFreeAcc, the stamp is not consulted.
bool MergeAccClock::IsFreeDue(PlayerInfo& data) { return !data.bFirstFreeAcc || FreeCooldownLeft(data) <= 0; }

bool MergeAccClock::TryGrantFree(PlayerInfo& data) {
    if (!IsFreeDue(data)) return false;
    data.bFirstFreeAcc = true;
    data.timeFreeAccCompose = engine::WallClock::Now();
    // Seconds still left are kept: with 100 left, a grant of 60 makes 160, up to WallTimer's
    // ceiling.
    WallTimer::Grant(data.nAccComposeTimeSec, data.timeAccCompose, Constants::Ad_IdleSpeedUpTime);
    return true;
}

std::string MergeAccClock::RemainingText(PlayerInfo& data) {
    int left = Remaining(data);
    return left <= 0 ? "00:00" : CHelper::TimeToMS(static_cast<float>(left));
}

std::string MergeAccClock::FreeLabel(PlayerInfo& data) {
    int left = FreeCooldownLeft(data);
    if (left <= 0) return "<color=#00ff00><size=24>" + texts::Get(tx::MergeAcc_FreeNow) + "</size></color>";
    return texts::Get(tx::MergeAcc_NextFree) + "\n<color=#00ff00><size=24>" +
           CHelper::TimeToHMS(static_cast<float>(left)) + "</size></color>";
}

}  // namespace game
