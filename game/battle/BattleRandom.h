#pragma once
// The battle's own stream of random numbers. The combat AI draws from it alone, so sounds and
// effects (which draw from the global stream) never change what a seeded battle does. The runner
// seeds it beside the global one.
#include "engine/core/Random.h"

namespace game {

engine::Random& BattleRandom();

}  // namespace game
