/*
 * Keeps one generator, built on first use from a fixed seed.
 */
#include "game/battle/BattleRandom.h"

namespace game {

engine::Random& BattleRandom() {
    static engine::Random random(0x6261747465ull);
    return random;
}

}  // namespace game
