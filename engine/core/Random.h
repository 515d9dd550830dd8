#pragma once
// Seeded pseudo-random numbers. The game draws from the global generator so that a run with the
// same seed (the runner's --seed) plays the same way.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The generator the game uses.
    static Random& Global();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
