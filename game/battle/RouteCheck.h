#pragma once
// The content check of the battle routes: for every level it builds the route the level would
// get (its segment template copied 100 apart) and its navigation mesh, and reports a route that
// does not join up, an enemy, the squad's entry or its retreat point off the road, and a battle
// with more combatants than the crowd holds. Run by --check-content.
#include <vector>

#include "game/tables/TableProblem.h"

namespace game {

std::vector<TableProblem> CheckBattleRoutes();

}  // namespace game
