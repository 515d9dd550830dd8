/*
 * Feeds the player's statistics from bus messages and direct calls. Gold messages are not trusted
 * for an amount: the recorder remembers the last total and counts only rises, so Start must set
 * that total before the listeners run, and Resync must follow any replacement of the gold.
 */
#include "game/player/StatsRecorder.h"

#include <gmpxx.h>

#include <algorithm>

#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerStats.h"

namespace game {
namespace {

mpz_class& LastGold() {
    static mpz_class gold;
    return gold;
}

// Only its address matters: paired with the numbers 1 to 3 it lets Start name the same listeners
// again.
int listenerOwner = 0;  // the identity the listeners are registered under

// Going from 100 to 150 adds 50; falling to 120 adds nothing but moves the baseline, so a later
// 130 adds 10.
void OnGoldStone(const KeyValueUpdate*) {
    const mpz_class& gold = PlayerData::Instance().Gold();
    if (gold > LastGold()) PlayerStats::Current().AddGoldEarned(mpz_class(gold - LastGold()).get_str());
    LastGold() = gold;
}

void OnRoleBuy(const KeyValueUpdate*) { ++PlayerStats::Current().nRolesBought; }

void OnUnlock(const KeyValueUpdate*) {
    PlayerStats& stats = PlayerStats::Current();
    stats.nHighestLevel = std::max(stats.nHighestLevel, PlayerData::Instance().Data().nRoleUnlockLevel);
}

}  // namespace

void StatsRecorder::Start() {
    PlayerStats::Load();
    LastGold() = PlayerData::Instance().Gold();
    // Takes in the level already unlocked, which no message will announce; the stats must be
    // loaded by then.
    OnUnlock(nullptr);
    // Removing before registering keeps one listener of each kind when Start runs again; otherwise
    // each event would count twice.
    MessageCenter::RemoveListener(MessageType::Main_Updata_GoldStone,
                                  DelMessageDelivery(&listenerOwner, 1, OnGoldStone));
    MessageCenter::RemoveListener(MessageType::Main_Role_Buy, DelMessageDelivery(&listenerOwner, 2, OnRoleBuy));
    MessageCenter::RemoveListener(MessageType::Main_Role_UnLock, DelMessageDelivery(&listenerOwner, 3, OnUnlock));
    MessageCenter::RegisterListener(MessageType::Main_Updata_GoldStone,
                                    DelMessageDelivery(&listenerOwner, 1, OnGoldStone));
    MessageCenter::RegisterListener(MessageType::Main_Role_Buy, DelMessageDelivery(&listenerOwner, 2, OnRoleBuy));
    MessageCenter::RegisterListener(MessageType::Main_Role_UnLock, DelMessageDelivery(&listenerOwner, 3, OnUnlock));
}

void StatsRecorder::Resync() { LastGold() = PlayerData::Instance().Gold(); }

void StatsRecorder::AddPlayTime(double seconds) {
    if (seconds > 0.0) PlayerStats::Current().fPlaySeconds += seconds;
}

void StatsRecorder::RecordBattle(bool won) {
    ++(won ? PlayerStats::Current().nBattlesWon : PlayerStats::Current().nBattlesLost);
}

void StatsRecorder::RecordAdvert() { ++PlayerStats::Current().nAdsWatched; }

void StatsRecorder::RecordMerge(int producedLevel) {
    PlayerStats& stats = PlayerStats::Current();
    ++stats.nMerges;
    stats.nHighestLevel = std::max(stats.nHighestLevel, producedLevel);
}

}  // namespace game
