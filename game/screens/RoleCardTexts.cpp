/*
 * Builds the card's texts from role table rows, with Stat choosing the notation for each health or
 * attack value.
 */
#include "game/screens/RoleCardTexts.h"

#include <cstdio>

#include "game/player/Value.h"

namespace game {

std::string RoleCardTexts::ShortFloat(float value) {
    char buffer[32];
    // The longest result, such as "-1.234568e-38", has 13 characters, so the buffer leaves ample
    // room.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string RoleCardTexts::Stat(float value, int unitLevel) {
    // Unit levels of zero or below are treated like the first unit and do not reach Value.
    if (unitLevel <= 1) return ShortFloat(value);
    return Value(value, unitLevel).ValueToString();
}

std::string RoleCardTexts::Name(const RoleInfo& role) { return std::to_string(role.nLevel) + "级 " + role.strName; }

std::string RoleCardTexts::Attr(const RoleInfo& role) {
    return "生命：" + Stat(role.fHp, role.nHpLevel) + "\n攻击：" + Stat(role.fAtk, role.nAtkLevel);
}

std::string RoleCardTexts::NewBanner(const RoleInfo& role) {
    return "解锁新宠物\n<size=30>" + std::to_string(role.nLevel) + "级 " + role.strName + "</size>";
}

// Each side is formatted with its own unit level, so an increase that crosses a unit can show
// plain digits before the arrow and unit notation after it.
std::string RoleCardTexts::AddAttr(const RoleInfo& before, const RoleInfo& after) {
    return "主角属性提升\n等级：" + std::to_string(before.nLevel) + "→等级：" + std::to_string(after.nLevel) +
           "\n攻击：" + Stat(before.fAtk, before.nAtkLevel) + "→攻击：" + Stat(after.fAtk, after.nAtkLevel) +
           "\n生命：" + Stat(before.fHp, before.nHpLevel) + "→生命：" + Stat(after.fHp, after.nHpLevel);
}

}  // namespace game
