/*
 * Plays a tween by absolute position: GotoPosition works out the loop and the time within it
 * afresh on each call, while currentLoop_ remembers the last loop reached. Subclasses supply the
 * loop length and show the value through Apply. Callbacks may kill the tween, so GotoPosition
 * reads killed again before it does anything further.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween::detail {

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return LoopDuration() * loops;
}

void TweenCore::GotoPosition(double position) {
    if (killed) return;
    if (!started) {
        started = true;
        // Captured before onStart runs, so a callback that changes the tweened value does not
        // shift the starting point.
        Startup();
        if (onStart) onStart();
        if (killed) return;
    }
    const double duration = LoopDuration();
    const int loopCount = loops == 0 ? 1 : loops;
    int loopIndex = 0;
    double loopTime = 0.0;
    bool done = false;
    if (duration <= 0.0) {
        // A zero-length tween ends as soon as it starts, however many loops it asked for.
        loopIndex = loopCount > 0 ? loopCount - 1 : 0;
        loopTime = 0.0;
        done = true;
    } else {
        // Frame deltas are floats: a position a hair short of a loop's end counts as the end.
        constexpr double kSlack = 1e-5;
        position = std::max(0.0, position);
        // With two loops of 0.5 s, position 0.999995 gives floor(1.000005 / 0.5) = 2, which ends
        // the tween.
        double n = std::floor((position + kSlack) / duration);
        if (loopCount > 0 && n >= loopCount) {
            loopIndex = loopCount - 1;
            loopTime = duration;
            done = true;
        } else {
            loopIndex = static_cast<int>(n);
            // Rounding up by the slack can leave this difference slightly negative, hence the
            // floor at 0.
            loopTime = std::max(0.0, position - n * duration);
        }
    }
    // Finish the loops passed over since the last step, so their ends and callbacks are not skipped.
    while (currentLoop_ < loopIndex) {
        Apply(duration, Reversed(currentLoop_));
        if (killed) return;
        ++completedLoops;
        if (onStepComplete) onStepComplete();
        if (killed) return;
        ++currentLoop_;
        BeginLoop(currentLoop_);
        if (killed) return;
    }
    Apply(loopTime, Reversed(loopIndex));
    if (killed) return;
    if (onUpdate) onUpdate();
    if (killed) return;
    if (done && !complete) {
        complete = true;
        completedLoops = loopCount > 0 ? loopCount : completedLoops + 1;
        if (onStepComplete) onStepComplete();
        if (killed) return;
        if (onComplete) onComplete();
    }
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    // An endless tween has no end to jump to, so it stops where it stands.
    if (completeFirst && !complete && loops >= 0) GotoPosition(TotalDuration());
    if (killed) return;
    // Set before onKill, so a Kill from inside that callback returns at once.
    killed = true;
    if (onKill) onKill();
}

void TweenCore::Rewind() {
    // started stays true, so Startup does not run again and a relative end value is not offset
    // twice.
    complete = false;
    completedLoops = 0;
    currentLoop_ = 0;
    if (started) Apply(0.0, false);
}

void TweenCore::SetTarget(const Object* object) {
    targetKey = object;
    target = object ? Weak<Object>(const_cast<Object*>(object)) : Weak<Object>();
    hasTarget = object != nullptr;
}

bool TweenCore::TargetsAlive() const { return !hasTarget || !target.IsNullOrPending(); }

bool TweenCore::HasTarget(const Object* key) const { return key && targetKey == key; }

void TweenCore::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

}  // namespace engine::tween::detail
