/*
 * Implements the tween handle as a thin layer over a shared core: setters write into the core and
 * return the handle for chaining, and do nothing when it is empty. Play hands a core to the global
 * runner and wraps it. DelayedCall uses the same route with a core that moves nothing.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

namespace engine::tween {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count becomes -1 for endless, and 0 becomes 1, so a tween plays at least
        // once.
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDecoration(bool decoration) {
    if (core_) core_->decoration = decoration;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (core_) core_->realTime = realTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) core_->SetTarget(target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Each event has one slot, so a second call replaces the earlier callback.
    if (core_) core_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return static_cast<float>(includeLoops ? core_->TotalDuration() : core_->LoopDuration());
}

Tween Play(std::shared_ptr<detail::TweenCore> core) {
    // Registered before the move below, which leaves the local pointer empty.
    TweenRunner::Global().Add(core);
    return Tween(std::move(core));
}

namespace {
// A tween with nothing to move: the delay and the completion callback are all it has.
class CallTween : public detail::TweenCore {
public:
    // With no length of its own, the tween is over once its delay has passed.
    double LoopDuration() const override { return 0.0; }

protected:
    void Apply(double, bool) override {}
};
}  // namespace

Tween DelayedCall(float delay, std::function<void()> callback) {
    Tween t = Play(std::make_shared<CallTween>());
    // The delay and callback go onto the core that was already registered, since handles share it.
    t.SetDelay(delay).OnComplete(std::move(callback));
    return t;
}

}  // namespace engine::tween
