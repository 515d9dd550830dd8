#include "game/screens/RoleCardTexts.h"

#include <cstdio>

namespace game {

std::string RoleCardTexts::ShortFloat(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::string RoleCardTexts::Name(const RoleInfo& role) { return std::to_string(role.nLevel) + "级 " + role.strName; }

std::string RoleCardTexts::Attr(const RoleInfo& role) {
    return "生命：" + ShortFloat(role.fHp) + "\n攻击：" + ShortFloat(role.fAtk);
}

std::string RoleCardTexts::NewBanner(const RoleInfo& role) {
    return "解锁新宠物\n<size=30>" + std::to_string(role.nLevel) + "级 " + role.strName + "</size>";
}

std::string RoleCardTexts::AddAttr(const RoleInfo& before, const RoleInfo& after) {
    return "主角属性提升\n等级：" + std::to_string(before.nLevel) + "→等级：" + std::to_string(after.nLevel) +
           "\n攻击：" + ShortFloat(before.fAtk) + "→攻击：" + ShortFloat(after.fAtk) + "\n生命：" +
           ShortFloat(before.fHp) + "→生命：" + ShortFloat(after.fHp);
}

}  // namespace game
