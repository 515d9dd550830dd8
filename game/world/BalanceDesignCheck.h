#pragma once
// What the balance design needs from the tables, beyond each value's own range (run by
// --check-content):
// - the shop: a role's base price and its rise per purchase do not fall from one level to the
//   next, and an entry bought kRepeatBuys times still costs no more than the next entry unbought,
//   so buying one entry again and again never makes it dearer than the next;
// - the battles: a level that names its design (DesignRole, DesignWeapon in the level table) is
//   winnable by that role level owning every weapon up to the design's, by the odds the map
//   shows, and one role level below the squad is weaker by kRoleLevelStep at least; the last
//   level is winnable by a hero of the highest level owning every weapon.
#include <vector>

#include "game/tables/TableProblem.h"

namespace game {

class CTBLInfo;

inline constexpr int kRepeatBuys = 8;

std::vector<TableProblem> CheckBalanceDesign(const CTBLInfo& tables);

}  // namespace game
