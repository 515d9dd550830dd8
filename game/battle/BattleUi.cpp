/*
 * Hands out the one shared set of hooks, held by Singleton.
 */
#include "game/battle/BattleUi.h"

#include "game/core/Singleton.h"

namespace game {

BattleUi& BattleUi::Instance() { return Singleton<BattleUi>::Instance(); }

}  // namespace game
