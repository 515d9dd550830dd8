#pragma once
// Plays every running tween. The host steps it once a frame (engine::tween::Step) after the
// scene's updates; game-time tweens advance by the frame's scaled delta and stand still while
// the time scale is 0, real-time tweens by the unscaled delta. Tweens whose target has been
// destroyed are dropped without their callbacks.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

class TweenRunner {
public:
    static TweenRunner& Global();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    void Step(float gameDelta, float realDelta);
    // While held, tweens marked as decoration stand still.
    void HoldDecoration(bool hold) { holdDecoration_ = hold; }
    bool DecorationHeld() const { return holdDecoration_; }
    // Kills the tweens that tween `target` (sequences holding one included); returns how many.
    int Kill(const Object* target, bool complete);
    void KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    // Tweens still playing or waiting (sequences count once).
    size_t ActiveCount() const;

private:
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    int stepping_ = 0;
    bool holdDecoration_ = false;
};

// --- the shortcuts game code uses
// One frame with engine::Time's game and real deltas: the host calls this once a frame.
void Step();
// Kills every tween of `target`; with `complete` they first jump to their ends.
int Kill(const Object* target, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const Object* target);

}  // namespace engine::tween
