/*
 * Builds the weapon texts from localized templates, table rows and rich-text tags. Attack and
 * health values all pass through RoleCardTexts::Stat as a number with its unit level, so they
 * share one notation.
 */
#include "game/screens/WeaponTexts.h"

#include "game/player/CHelperEconomy.h"
#include "game/screens/RoleCardTexts.h"
#include "game/tables/TableTexts.h"
#include "game/tables/TextKeys.h"

namespace game::WeaponTexts {

std::string Bonus(const WeaponInfo& weapon) { return RoleCardTexts::Stat(weapon.fAddAtk, weapon.nAtkLevel); }

std::string EntryAttack(const WeaponInfo& weapon) {
    // The size and color tags close before the line break, so the bonus below keeps the label's
    // own style.
    return "<color=#aca292><size=18>" + texts::Get(tx::Weapon_Damage) + "</size></color>\n+" + Bonus(weapon);
}

std::string HeroHp(const RoleInfo& hero) {
    return texts::Format(tx::Stat_Hp, {RoleCardTexts::Stat(hero.fHp, hero.nHpLevel)});
}

std::string TotalBonus() {
    float value = 0.0f;
    int unit = 1;
    // The call returns the sum through both arguments; value and unit belong together and are
    // passed on as a pair.
    CHelper::CalculateTotalAttack(value, unit);
    return RoleCardTexts::Stat(value, unit);
}

std::string HeroAtk(const RoleInfo& hero, bool spaced) {
    // The color tag opens before the plus, so the sign is green along with the total.
    return texts::Format(tx::Stat_Atk, {RoleCardTexts::Stat(hero.fAtk, hero.nAtkLevel)}) + "<color=#00ff00>" +
           (spaced ? " + " : "+") + TotalBonus() + "</color>";
}

std::string TagName(const WeaponInfo& weapon) {
    return texts::Get(tx::Weapon_Unlocked) + "\n<size=30>" +
           texts::Format(tx::Role_Name, {std::to_string(weapon.nId), WeaponName(weapon)}) + "</size>";
}

std::string TagAttr(const WeaponInfo& weapon) {
    return texts::Get(tx::Weapon_Attack) + "\n<color=#ff8453><size=40>+" + Bonus(weapon) + "</size></color>";
}

std::string TagAddAtk(const WeaponInfo& weapon) {
    return texts::Format(tx::Weapon_TagAddAtk, {"<color=#00ff00>+" + Bonus(weapon) + "</color>"});
}

}  // namespace game::WeaponTexts
