#pragma once
// The player's whole progress: the save record. Field order follows the record's JSON
// members (SaveRecordMembers), so fields are added at the end only. Every subsystem reads and
// changes the one PlayerInfo that PlayerData owns.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"

namespace game {

// The current purchase price of one role level (bought at least once).
struct RoleClickInfo {
    int nLevel = 0;
    std::string Gold;  // decimal text of the price
    friend bool operator==(const RoleClickInfo&, const RoleClickInfo&) = default;
};

// Adverts watched toward a weapon that is unlocked by adverts.
struct WeaponClickInfo {
    int nId = 0;  // weapon id (stored as "nLevel")
    int nCount = 0;
    friend bool operator==(const WeaponClickInfo&, const WeaponClickInfo&) = default;
};

// A dictionary keyed by decimal text that keeps its insertion order, so a record read and
// written again comes out member for member as it went in.
template <class T>
using OrderedRecords = std::vector<std::pair<std::string, T>>;

// The entry under `key`, or null.
template <class T>
const T* FindRecord(const OrderedRecords<T>& records, const std::string& key) {
    for (const auto& [k, value] : records)
        if (k == key) return &value;
    return nullptr;
}

// Replaces the entry under `key` in place, or adds it at the end.
template <class T>
void SetRecord(OrderedRecords<T>& records, const std::string& key, const T& value) {
    for (auto& [k, old] : records) {
        if (k == key) {
            old = value;
            return;
        }
    }
    records.emplace_back(key, value);
}

struct PlayerInfo {
    std::string Gold = "0";                          // decimal text of the gold amount
    int Stone = 0;                                   // the second currency
    int nWeapon = 1;                                 // weapon the hero carries
    std::vector<int> listWeapon{1};                  // owned weapons, in order of acquisition
    OrderedRecords<WeaponClickInfo> dicWeaponClick;  // advert progress by weapon id text
    int nRoleUnlockLevel = 1;                        // highest role level reached
    OrderedRecords<RoleClickInfo> dicRoleClick;      // purchase price by role level text
    std::vector<int> listExistRole;                  // role level per field slot, 0 = empty
    std::vector<int> listCaptureRole;                // captive levels waiting, oldest first
    engine::DateTime timeOfflineData;                // last save; minimum = never saved
    engine::DateTime timeFreeAccCompose;             // last free merge acceleration
    int nAccComposeCount = 0;                        // acceleration adverts toward the bonus, 0..4
    int nAccComposeTimeSec = 0;                      // seconds left from timeAccCompose on
    engine::DateTime timeAccCompose;                 // last read of the merge acceleration (WallTimer)
    int nAccAttackCount = 0;                         // battle acceleration adverts toward the bonus
    int nAccAttackTimeSec = 0;                       // seconds left from timeAccAttack on
    engine::DateTime timeAccAttack;                  // last read of the battle acceleration (WallTimer)
    std::vector<int> listUnlockLevel{100101};        // unlocked battle levels, newest last
    std::vector<int> listPassLevel;                  // cleared battle levels, newest last
    int nCurSelectLevel = 100101;                    // level of the next battle
    bool bGuideFinish = false;                       // tutorial finished
    int nGuideStepIndex = 0;                         // tutorial step to resume at
    bool bFirstFreeGold = false;                     // the free first gold offer was taken
    bool bFirstFreeAcc = false;                      // the free first merge acceleration was taken
    bool bFirstFreeSweep = false;                    // the free first sweep was taken

    friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

}  // namespace game
