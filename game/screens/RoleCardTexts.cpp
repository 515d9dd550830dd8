/*
 * Formats a role's table values as card text. Each stat goes through Stat, which chooses between
 * the plain float and the unit notation by unit level; the labels come from the text table, and
 * only the banner adds a size tag.
 */
#include "game/screens/RoleCardTexts.h"

#include <cstdio>

#include "game/player/Value.h"
#include "game/tables/TableTexts.h"
#include "game/tables/TextKeys.h"

namespace game {

std::string RoleCardTexts::ShortFloat(float value) {
    // The longest %.7g result for a finite float, such as -1.234568e-38, has 13 characters, so 32
    // bytes never cut it.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string RoleCardTexts::Stat(float value, int unitLevel) {
    if (unitLevel <= 1) return ShortFloat(value);
    // For example, 1.5 at unit level 2 becomes the integer 15000, shown as 1.5万 in the Chinese
    // units.
    return Value(value, unitLevel).ValueToString();
}

std::string RoleCardTexts::Name(const RoleInfo& role) {
    return texts::Format(tx::Role_Name, {std::to_string(role.nLevel), RoleName(role)});
}

std::string RoleCardTexts::Attr(const RoleInfo& role) {
    return texts::Format(tx::Stat_Hp, {Stat(role.fHp, role.nHpLevel)}) + "\n" +
           texts::Format(tx::Stat_Atk, {Stat(role.fAtk, role.nAtkLevel)});
}

std::string RoleCardTexts::NewBanner(const RoleInfo& role) {
    return texts::Get(tx::Role_NewUnlocked) + "\n<size=30>" + Name(role) + "</size>";
}

std::string RoleCardTexts::AddAttr(const RoleInfo& before, const RoleInfo& after) {
    // The label is repeated on both sides of the arrow, since each value is formatted with the
    // same key.
    auto change = [](TextKey key, const std::string& from, const std::string& to) {
        return "\n" + texts::Format(key, {from}) + "→" + texts::Format(key, {to});
    };
    return texts::Get(tx::Role_HeroUp) +
           change(tx::Stat_Level, std::to_string(before.nLevel), std::to_string(after.nLevel)) +
           change(tx::Stat_Atk, Stat(before.fAtk, before.nAtkLevel), Stat(after.fAtk, after.nAtkLevel)) +
           change(tx::Stat_Hp, Stat(before.fHp, before.nHpLevel), Stat(after.fHp, after.nHpLevel));
}

}  // namespace game
