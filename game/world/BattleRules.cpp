/*
 * Holds the checks before a battle, the speed during it and the bookkeeping after it, all as free
 * functions over the player record. WhyBattleCannotStart only reads that record, SettleLevelLists
 * writes its level lists and selection, and the acceleration queries pass its timer fields to
 * WallTimer.
 */
#include "game/world/BattleRules.h"

#include <algorithm>

#include "game/player/CHelperEconomy.h"
#include "game/player/WallTimer.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/world/MonsterGroup.h"

namespace game {

// Stops at the first problem found. The level lookup must come first because the later checks read
// their ids from its row.
std::string WhyBattleCannotStart(const PlayerInfo& player, const CTBLInfo& tables) {
    const int id = player.nCurSelectLevel;
    const SceneLevelInfo* level = tables.GetSceneLevelInfo(id);
    if (!level) return "level " + std::to_string(id) + " is not in Config/System/Scene";
    const std::string row =
        "level " + std::to_string(id) + " (Config/System/Scene line " + std::to_string(level->nLine) + ")";
    if (!tables.GetAreaInfo(level->nAreaId))
        return row + ": its area " + std::to_string(level->nAreaId) + " is not in Config/System/Area";
    if (!tables.GetRoleInfo(level->nMonsterLevel))
        return row + ": its enemy role " + std::to_string(level->nMonsterLevel) + " is not in Config/System/Role";
    if (player.nRoleUnlockLevel < 1 || player.nRoleUnlockLevel > Constants::ComposeMaxLv)
        return "the hero level " + std::to_string(player.nRoleUnlockLevel) + " is outside the role table (1.." +
               std::to_string(Constants::ComposeMaxLv) + ")";
    if (!tables.GetRoleInfo(player.nRoleUnlockLevel))
        return "the hero role " + std::to_string(player.nRoleUnlockLevel) + " is not in Config/System/Role";
    std::string why;
    // The parser's reason completes the sentence, as in "MonsterGroup is empty".
    if (!ParseMonsterGroup(level->strMonsterGroup, &why)) return row + ": MonsterGroup " + why;
    return {};
}

int RemainingBattleAcc(PlayerInfo& player) { return WallTimer::Left(player.nAccAttackTimeSec, player.timeAccAttack); }

float BattleTimeScale(PlayerInfo& player) {
    // With no acceleration stored, the timer is not consulted at all.
    if (player.nAccAttackTimeSec < 1) return Constants::Ad_InitialSpeedMultiple;
    return RemainingBattleAcc(player) >= 1 ? Constants::Ad_SpeedUpMultiple : Constants::Ad_InitialSpeedMultiple;
}

void SettleLevelLists(PlayerInfo& player, const SceneLevelInfo& level, bool victory) {
    auto has = [](const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    // Both lists change only on a first win. If 1 and 2 are unlocked and 2 leads to 3, winning 2
    // unlocks and selects 3; winning 2 again adds nothing.
    if (victory && !has(player.listPassLevel, level.nId)) {
        player.listPassLevel.push_back(level.nId);
        // A next level of 0 means there is none to unlock.
        if (level.nNextScene != 0 && !has(player.listUnlockLevel, level.nNextScene))
            player.listUnlockLevel.push_back(level.nNextScene);
    }
    // An empty list keeps the selection rather than reading past its end.
    if (!player.listUnlockLevel.empty()) player.nCurSelectLevel = player.listUnlockLevel.back();
}

}  // namespace game
