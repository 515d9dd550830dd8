// When a window that shows parts may be sent only its changed tiles: never before the driver's
// buffer has been swapped at the window's size a few times, never right after a change of the
// window or an X error, and never again after repeated errors.
#include "app/shell/PartsGate.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

// One frame: the window's size when it begins, X errors seen so far, whether the shell told of
// a change first, and whether the frame may be shown in parts.
struct Frame {
    int width, height;
    long errors;
    bool changed;
    bool parts;
};

// Plays frames the way the surface does: a resync swap when the gate asks for one, then a whole
// swap after every frame it refused.
std::string Play(PartsGate& gate, const std::vector<Frame>& frames) {
    std::string failures;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        if (f.changed) gate.WindowChanged();
        if (gate.NeedsResync(f.width, f.height)) gate.Swapped(f.width, f.height);
        const bool parts = gate.MayShowParts(f.width, f.height, f.errors);
        if (parts != f.parts) failures += " frame " + std::to_string(i);
        if (!parts) gate.Swapped(f.width, f.height);
    }
    return failures;
}

TEST(PartsGateTest, PartsWaitForSteadySwapsAfterEveryChange) {
    struct Case {
        const char* what;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"a new window: whole until swapped twice at its size",
         {{100, 200, 0, false, false}, {100, 200, 0, false, true}, {100, 200, 0, false, true}}},
        {"a resize: whole again at the new size",
         {{100, 200, 0, false, false},
          {100, 200, 0, false, true},
          {150, 200, 0, false, false},
          {150, 200, 0, false, true}}},
        {"a maximise or restore the shell told of, at the same size: two whole swaps",
         {{100, 200, 0, false, false},
          {100, 200, 0, false, true},
          {100, 200, 0, true, false},
          {100, 200, 0, false, false},
          {100, 200, 0, false, true}}},
        {"an X error: two whole swaps, then parts again",
         {{100, 200, 0, false, false},
          {100, 200, 0, false, true},
          {100, 200, 4, false, false},
          {100, 200, 4, false, false},
          {100, 200, 4, false, true}}},
    };
    for (const Case& c : cases) {
        PartsGate gate;
        EXPECT_EQ(Play(gate, c.frames), "") << c.what;
    }
}

TEST(PartsGateTest, RepeatedErrorsGiveUpPartsForTheRun) {
    PartsGate gate;
    long errors = 0;
    std::vector<Frame> frames = {{100, 200, 0, false, false}, {100, 200, 0, false, true}};
    for (int episode = 1; episode <= PartsGate::kErrorFramesToGiveUp; ++episode) {
        errors += 5;  // a refused frame: one error per tile sent
        frames.push_back({100, 200, errors, false, false});
        frames.push_back({100, 200, errors, false, false});
        if (episode < PartsGate::kErrorFramesToGiveUp) frames.push_back({100, 200, errors, false, true});
    }
    for (int i = 0; i < 5; ++i) frames.push_back({100, 200, errors, false, false});
    EXPECT_EQ(Play(gate, frames), "");
    EXPECT_TRUE(gate.GivenUp());
}

}  // namespace
}  // namespace app
