#pragma once
// The texts of the weapon screen and the new-weapon card. Numbers read in unit notation, as the
// role card shows them: a weapon's bonus of 1.226 at unit level 2 reads "1.2万", not "1.226".
#include <string>

#include "game/tables/TableRecords.h"

namespace game::WeaponTexts {

// A weapon's attack bonus as the player reads it ("495", "1.2万").
std::string Bonus(const WeaponInfo& weapon);
// The list entry's attack line: "伤害" over "+bonus".
std::string EntryAttack(const WeaponInfo& weapon);
// "生命：..." of the hero at the current unlock level.
std::string HeroHp(const RoleInfo& hero);
// "攻击：... + total" of the hero with every owned weapon's bonus; `spaced` puts blanks around
// the plus (the screen's opening text has them, the text after a purchase has not).
std::string HeroAtk(const RoleInfo& hero, bool spaced);
// The owned weapons' summed bonus in unit notation.
std::string TotalBonus();
// The new-weapon card's texts.
std::string TagName(const WeaponInfo& weapon);
std::string TagAttr(const WeaponInfo& weapon);
std::string TagAddAtk(const WeaponInfo& weapon);

}  // namespace game::WeaponTexts
