#pragma once
// The texts of the role card: name line, stats, the "new role" banner and the stat-increase tip.
// A stat is a table pair (mantissa, unit level): within the first unit it is the float in its
// shortest general form (no trailing zeros, at most seven significant digits), the way a designer
// typed it; above it, the amount in unit notation like gold ("1664.0亿"), since the bare mantissa
// would read smaller for a stronger role. UIMain_Role fills its texts from these.
#include <string>

#include "game/tables/TableRecords.h"

namespace game {

class RoleCardTexts {
public:
    // "12.5", "3", "1.234568e+08": shortest general form, up to 7 significant digits.
    static std::string ShortFloat(float value);
    // A stat pair as shown: ShortFloat at unit level 1 (or below), unit notation above.
    static std::string Stat(float value, int unitLevel);
    // "{level}级 {name}".
    static std::string Name(const RoleInfo& role);
    // "生命：{hp}\n攻击：{atk}".
    static std::string Attr(const RoleInfo& role);
    // The banner of a newly unlocked role.
    static std::string NewBanner(const RoleInfo& role);
    // The stat increase from `before` to `after` (the levels on each side of an unlock).
    static std::string AddAttr(const RoleInfo& before, const RoleInfo& after);
};

}  // namespace game
