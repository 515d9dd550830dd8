#pragma once
// The small rules every battle path shares, kept apart from the states and screens so each is
// said once: whether the selected level can be fought, the game time scale a running battle
// uses, and what a victory writes into the player's level lists.
#include <string>

#include "game/player/PlayerInfo.h"
#include "game/tables/TableRecords.h"

namespace game {

class CTBLInfo;

// Why the player's selected level cannot be fought (the level, its area, the enemy role and the
// hero role must exist, the hero level within the role table, and the enemy group readable), or
// empty when it can.
std::string WhyBattleCannotStart(const PlayerInfo& player, const CTBLInfo& tables);

// Whole seconds of battle acceleration left, 0 when none runs (read through WallTimer, which
// moves the period on: a clock set back never renews it).
int RemainingBattleAcc(PlayerInfo& player);
// The time scale of a running battle: the accelerated one while at least 1 s of acceleration
// is left, the plain battle one otherwise.
float BattleTimeScale(PlayerInfo& player);

// The end of a battle on `level`: the first victory adds it to the cleared levels and unlocks
// its next level (once); whatever the result, the selection then moves to the newest unlocked
// level (an empty unlock list keeps it).
void SettleLevelLists(PlayerInfo& player, const SceneLevelInfo& level, bool victory);

}  // namespace game
