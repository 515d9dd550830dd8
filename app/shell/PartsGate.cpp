/*
 * Swapped counts whole swaps at one size; MayShowParts reads that count and clears it on a new X
 * error or size.
 */
#include "app/shell/PartsGate.h"

namespace app {

bool PartsGate::MayShowParts(int width, int height, long xErrors) {
    if (xErrors != errors_) {
        errors_ = xErrors;
        steady_ = 0;
        if (++errorFrames_ >= kErrorFramesToGiveUp) givenUp_ = true;
    }
    if (NeedsResync(width, height)) steady_ = 0;
    return !givenUp_ && steady_ >= kSteadySwaps;
}

void PartsGate::Swapped(int width, int height) {
    if (NeedsResync(width, height)) {
        width_ = width;
        height_ = height;
        steady_ = 0;
    }
    // The swap at a new size counts itself, so one more reaches kSteadySwaps.
    ++steady_;
}

}  // namespace app
