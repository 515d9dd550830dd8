/*
 * Draws from one engine in sequence; an empty range returns early without advancing it.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the -1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> dist(minInclusive, maxInclusive);
    return dist(engine_);
}

Random& Random::Global() {
    static Random random(20261223);
    return random;
}

}  // namespace engine
