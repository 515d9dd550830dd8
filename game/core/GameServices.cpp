/*
 * Holds the single hook table, built on first use; Reset empties it in place, so references from
 * Get stay valid.
 */
#include "game/core/GameServices.h"

namespace game {

GameServices& GameServices::Get() {
    static GameServices services;
    return services;
}

void GameServices::Reset() { Get() = GameServices{}; }

}  // namespace game
