#pragma once
// The repair pass that runs once after a record is loaded: every member is brought within what
// the design tables allow (role levels, slots, weapon and battle level ids, counters), so that
// screens can trust the record. Each change is returned so the caller can log it and keep the
// original aside. Used by PlayerData after every load; the bounds come from the tables.
#include <functional>
#include <string>
#include <vector>

#include "game/player/PlayerInfo.h"
#include "game/player/SaveRecordMembers.h"

namespace game {

// What a record may hold. An id check that is empty accepts every id (its table is not loaded).
struct SaveRecordLimits {
    int nMaxRoleLevel = 68;                           // highest role level (ComposeMaxLv)
    int nSlots = 30;                                  // field slots (NumberSyntheticPerson)
    int nFirstWeapon = 1;                             // owned from the start; carried when nWeapon is unknown
    int nFirstLevel = 100101;                         // unlocked from the start
    std::function<bool(int)> isWeapon;                // a weapon id of the weapon table
    std::function<bool(int)> isLevel;                 // a battle level id of the scene table
    int nGuideSteps = -1;                             // tutorial steps; -1 while there is no guide table
    int nAdCountMax = SaveBounds::kMaxAdCount;        // acceleration adverts toward the bonus
    int nAccSecondsMax = SaveBounds::kMaxAccSeconds;  // acceleration seconds granted
};

// One change the repair made: the member (with an index or key), what it held and holds now.
struct SaveRepair {
    std::string member;
    std::string before;
    std::string after;
};

// Brings `info` within `limits`; returns every change, empty when the record was sound.
std::vector<SaveRepair> RepairSaveRecord(PlayerInfo& info, const SaveRecordLimits& limits);

}  // namespace game
