#pragma once
// The inside of a tween, shared by value tweens and sequences: settings, play state and the
// arithmetic that turns "seconds since it began" into a loop, a direction and callbacks. Game
// code holds Tween handles (Tween.h); the runner and sequences hold these.
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

namespace detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // --- settings (set before the tween first moves)
    Ease ease = Ease::Unset;
    float delay = 0.0f;  // seconds before the first loop; part of a sequence slot
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    bool realTime = false;    // unscaled real time instead of game time
    bool relative = false;    // end values are offsets from the start values
    bool decoration = false;  // only decorates: stands still while decoration is held
    const Object* targetKey = nullptr;
    Weak<Object> target;  // while set, the tween stops when this object goes
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // --- state
    bool killed = false;
    bool paused = false;
    bool started = false;   // start values captured
    bool complete = false;  // every loop played
    bool nested = false;    // owned by a sequence; the runner no longer steps it
    double elapsed = 0.0;   // seconds since play began, the delay included
    int completedLoops = 0;

    // Seconds of one loop.
    virtual double LoopDuration() const = 0;
    // Seconds of every loop together; infinite for endless loops.
    double TotalDuration() const;
    // Moves to `position` seconds after the delay, firing callbacks on the way.
    void GotoPosition(double position);
    // Kills it, optionally jumping to its end (with the end callbacks) first.
    void Kill(bool completeFirst);
    // Back to the state before its first loop (start values kept): a restarting sequence does this.
    virtual void Rewind();

    void SetTarget(const Object* object);
    // False once an object it writes to has gone.
    virtual bool TargetsAlive() const;
    virtual bool HasTarget(const Object* key) const;
    // Drops callbacks and children of a dead tween, so lambdas that hold handles cannot leak.
    virtual void Release();

protected:
    // The first time it moves: capture start values.
    virtual void Startup() {}
    // Shows time `loopTime` (0..LoopDuration) of a loop, played backwards when `reversed`.
    virtual void Apply(double loopTime, bool reversed) = 0;
    // A new loop begins.
    virtual void BeginLoop(int /*loopIndex*/) {}
    bool Reversed(int loopIndex) const { return loopType == LoopType::Yoyo && (loopIndex % 2) == 1; }

private:
    int currentLoop_ = 0;
};

}  // namespace detail
}  // namespace engine::tween
