#pragma once
// Tweens: a value eased from where it stands to an end value over some seconds, with delays,
// loops (restart, yo-yo, forever), sequences (Sequence.h) and callbacks. A tween starts playing
// when it is made and is stepped once a frame by the runner (engine::tween::Step, TweenRunner.h)
// on game time, or on real time after SetRealTime(). It stops when killed, when it completes, or
// when the object it tweens is destroyed. The shortcuts for nodes are in NodeTweens.h, those for
// UI components in engine/ui/UITweens.h.
//   tween::DOScale(node, 1.0f, 0.2f).SetEase(Ease::Linear).OnComplete([] { ... });
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

// A handle to a tween. Copies refer to the same tween; an empty or finished handle is harmless
// to use (its calls do nothing).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how often it plays (-1 forever); a yo-yo plays backwards every second time.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled real time: keeps running while the game is paused (time scale 0).
    Tween& SetRealTime(bool realTime = true);
    // It only decorates (a highlight's endless pulse): it stands still while the runner holds
    // decoration (battery mode on a calm screen), an endless one at the end of its first loop
    // (its peak), and goes on from there afterwards.
    Tween& SetDecoration(bool decoration = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // What Kill(target) finds it by; the tween also stops when that object is destroyed.
    Tween& SetTarget(const Object* target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);  // after every loop
    Tween& OnComplete(std::function<void()> callback);      // after the last loop
    Tween& OnKill(std::function<void()> callback);          // when it stops for any reason

    // Stops it where it is, or at its end (firing its completion) when `complete`.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const { return core_ && !core_->killed; }
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    bool IsComplete() const { return core_ && core_->complete; }
    // Seconds of one loop, or of every loop (infinite when endless), the delay not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played, the delay included.
    float Elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.0f; }
    int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// Registers a new tween with the runner; the factories below and in NodeTweens.h call it.
Tween Play(std::shared_ptr<detail::TweenCore> core);

// A tween of any value through a getter and a setter.
template <class T>
Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration) {
    return Play(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

// Calls `callback` after `delay` seconds (game time unless SetRealTime).
Tween DelayedCall(float delay, std::function<void()> callback);

}  // namespace engine::tween
