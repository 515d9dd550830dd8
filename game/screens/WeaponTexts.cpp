/*
 * Builds the weapon labels as rich-text strings. Each number goes through RoleCardTexts::Stat with
 * its unit level, and Bonus and TotalBonus supply the parts the longer texts share.
 */
#include "game/screens/WeaponTexts.h"

#include "game/player/CHelperEconomy.h"
#include "game/screens/RoleCardTexts.h"

namespace game::WeaponTexts {

std::string Bonus(const WeaponInfo& weapon) { return RoleCardTexts::Stat(weapon.fAddAtk, weapon.nAtkLevel); }

std::string EntryAttack(const WeaponInfo& weapon) {
    return "<color=#aca292><size=18>伤害</size></color>\n+" + Bonus(weapon);
}

std::string HeroHp(const RoleInfo& hero) { return "生命：" + RoleCardTexts::Stat(hero.fHp, hero.nHpLevel); }

std::string TotalBonus() {
    float value = 0.0f;
    int unit = 1;
    // Fills both variables by reference. The value means little without its unit level, so the two
    // must be passed on together.
    CHelper::CalculateTotalAttack(value, unit);
    return RoleCardTexts::Stat(value, unit);
}

std::string HeroAtk(const RoleInfo& hero, bool spaced) {
    // The plus sign and the total lie inside the green tag; the hero's own attack stays outside
    // it.
    return "攻击：" + RoleCardTexts::Stat(hero.fAtk, hero.nAtkLevel) + "<color=#00ff00>" + (spaced ? " + " : "+") +
           TotalBonus() + "</color>";
}

std::string TagName(const WeaponInfo& weapon) {
    return "解锁新武器\n<size=30>" + std::to_string(weapon.nId) + "级 " + weapon.strName + "</size>";
}

std::string TagAttr(const WeaponInfo& weapon) {
    return "攻击\n<color=#ff8453><size=40>+" + Bonus(weapon) + "</size></color>";
}

std::string TagAddAtk(const WeaponInfo& weapon) { return "攻击： <color=#00ff00>+" + Bonus(weapon) + "</color>"; }

}  // namespace game::WeaponTexts
