#include "game/screens/BattleAdvice.h"

#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/GameText.h"
#include "game/tables/TextKeys.h"

namespace game {
std::string OddsLine(const BattleOdds& odds) {
    const bool enough = odds.Ratio() >= kRecommendedRatio;
    const std::string line = texts::Format(tx::Battle_Odds, {StrengthText(odds.squad), StrengthText(odds.level)});
    return std::string(enough ? "<color=#7dff7a>" : "<color=#ff7a6a>") + line + "</color>";
}

std::string DefeatAdvice(const CTBLInfo& tables, const SceneLevelInfo& level, const PlayerInfo& player) {
    const BattleOdds odds = OddsOf(tables, level, player.nRoleUnlockLevel, player.listWeapon);
    if (odds.Ratio() >= kRecommendedRatio) return texts::Get(tx::Battle_DefeatClose);
    const int needed = NeededHeroLevel(tables, level, player.listWeapon);
    const std::string levelText = std::to_string(needed > 0 ? needed : Constants::ComposeMaxLv);
    const int weapon = HelpingWeapon(tables, level, player.nRoleUnlockLevel, player.listWeapon);
    const WeaponInfo* info = weapon ? tables.GetWeaponInfo(weapon) : nullptr;
    if (!info) return texts::Format(tx::Battle_DefeatNeedLevel, {levelText});
    return texts::Format(tx::Battle_DefeatNeed, {levelText, info->strName});
}

}  // namespace game
