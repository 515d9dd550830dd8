/*
 * Turns the odds of a squad against a level into player text: a coloured comparison line, or
 * advice after a defeat. Both take their wording from settings patterns filled by FillTip, and
 * both compare the odds with kRecommendedRatio, so colour and advice agree on what counts as
 * strong enough.
 */
#include "game/screens/BattleAdvice.h"

#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/TableTexts.h"

namespace game {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop forever.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string FillTip(const std::string& pattern, const std::string& first, const std::string& second) {
    std::string text = pattern;
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "{0}", first);
    ReplaceAll(text, "{1}", second);
    return text;
}

std::string OddsLine(const BattleOdds& odds) {
    const bool enough = odds.Ratio() >= kRecommendedRatio;
    const std::string line =
        FillTip(Constants::Shown(Constants::Tips_BattleOdds), StrengthText(odds.squad), StrengthText(odds.level));
    return std::string(enough ? "<color=#7dff7a>" : "<color=#ff7a6a>") + line + "</color>";
}

std::string DefeatAdvice(const CTBLInfo& tables, const SceneLevelInfo& level, const PlayerInfo& player) {
    const BattleOdds odds = OddsOf(tables, level, player.nRoleUnlockLevel, player.listWeapon);
    if (odds.Ratio() >= kRecommendedRatio) return FillTip(Constants::Shown(Constants::Tips_DefeatClose), {});
    const int needed = NeededHeroLevel(tables, level, player.listWeapon);
    // Without a positive level from NeededHeroLevel, the merge ceiling is named instead.
    const std::string levelText = std::to_string(needed > 0 ? needed : Constants::ComposeMaxLv);
    const int weapon = HelpingWeapon(tables, level, player.nRoleUnlockLevel, player.listWeapon);
    const WeaponInfo* info = weapon ? tables.GetWeaponInfo(weapon) : nullptr;
    // A weapon id of 0 or a missing table record leaves only the level to advise.
    if (!info) return FillTip(Constants::Shown(Constants::Tips_DefeatNeedLevel), levelText);
    return FillTip(Constants::Shown(Constants::Tips_DefeatNeed), levelText, WeaponName(*info));
}

}  // namespace game
