#pragma once
// What the idle-field screens ask of subsystems above them, wired in by the composition root:
// whether the tutorial is guiding the player right now (a new level then opens no role card
// over the step). Unfilled, the answer is "not guiding".
#include <functional>

namespace game {

struct ScreenHooks {
    // GuideMgr: a tutorial step is running; app/runner/GuideWiring.cpp fills it.
    std::function<bool()> isGuiding;

    // The hooks (a plain singleton, reset with the world).
    static ScreenHooks& Instance();

    bool IsGuiding() const { return isGuiding && isGuiding(); }
};

}  // namespace game
