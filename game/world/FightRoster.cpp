/*
 * Keeps the single process-wide roster pointer, null until one is set.
 */
#include "game/world/FightRoster.h"

namespace game {
namespace {
FightRoster* installed = nullptr;
}

FightRoster* GetFightRoster() { return installed; }
void SetFightRoster(FightRoster* roster) { installed = roster; }

}  // namespace game
