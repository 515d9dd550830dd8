/*
 * Hands out the one shared set of hooks through Singleton.
 */
#include "game/screens/ScreenHooks.h"

#include "game/core/Singleton.h"

namespace game {

ScreenHooks& ScreenHooks::Instance() { return Singleton<ScreenHooks>::Instance(); }

}  // namespace game
