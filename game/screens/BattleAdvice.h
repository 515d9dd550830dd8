#pragma once
// The texts that tell the player how strong the squad is against a level: the map's odds line
// before the challenge and the defeat panel's advice after a loss, both from BattleOdds and
// worded by the settings Tips_BattleOdds, Tips_DefeatNeed, Tips_DefeatNeedLevel and
// Tips_DefeatClose ({0} and {1} are filled in; a written \n is a line break).
#include <string>
#include <vector>

#include "game/world/BattleOdds.h"
#include "game/player/PlayerInfo.h"

namespace game {

// `pattern` with {0} and {1} replaced and every two-character \n made a line break.
std::string FillTip(const std::string& pattern, const std::string& first, const std::string& second = {});

// "我方战力 <squad> / 推荐战力 <level>", green when the squad reaches the recommended ratio, red below.
std::string OddsLine(const BattleOdds& odds);

// What would win `level` for this player: the role level to merge to, or a weapon that would do
// it now; the close-fight line when the squad already had the odds.
std::string DefeatAdvice(const CTBLInfo& tables, const SceneLevelInfo& level, const PlayerInfo& player);

}  // namespace game
