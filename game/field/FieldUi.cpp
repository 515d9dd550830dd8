/*
 * Hands out one shared hook set, created empty on first use.
 */
#include "game/field/FieldUi.h"

#include "game/core/Singleton.h"

namespace game {

FieldUi& FieldUi::Instance() { return Singleton<FieldUi>::Instance(); }

}  // namespace game
