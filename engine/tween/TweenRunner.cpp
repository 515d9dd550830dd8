#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine::tween {

TweenRunner& TweenRunner::Global() {
    static TweenRunner runner;
    return runner;
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenRunner::Step(float gameDelta, float realDelta) {
    ++stepping_;
    // Tweens made by callbacks during this step wait for the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (t->killed || t->nested || t->paused) continue;
        if (!t->TargetsAlive()) {
            t->killed = true;  // its object is gone: nothing of it may run any more
            continue;
        }
        if (holdDecoration_ && t->decoration) {
            // An endless highlight held mid-fade could stand nearly invisible: it holds at its
            // peak, where it shows best, and goes on from there when released.
            const double peak = t->delay + t->LoopDuration();
            if (t->loops < 0 && t->elapsed != peak) {
                t->elapsed = peak;
                t->GotoPosition(t->LoopDuration());
            }
            continue;
        }
        t->elapsed += t->realTime ? realDelta : gameDelta;
        if (t->elapsed < t->delay) continue;
        t->GotoPosition(t->elapsed - t->delay);
        if (t->complete && !t->killed) {
            t->killed = true;
            if (t->onKill) t->onKill();
        }
    }
    --stepping_;
    if (stepping_ == 0) Sweep();
}

void TweenRunner::Sweep() {
    std::vector<std::shared_ptr<detail::TweenCore>> dead;
    std::erase_if(tweens_, [&](const std::shared_ptr<detail::TweenCore>& t) {
        if (t->nested && !t->killed) return true;  // its sequence owns it now
        if (!t->killed) return false;
        dead.push_back(t);
        return true;
    });
    for (auto& t : dead) t->Release();
}

int TweenRunner::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Copy: completion callbacks may start or kill tweens.
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (t->killed || t->nested || !t->HasTarget(target)) continue;
        t->Kill(complete);
        ++killed;
    }
    if (stepping_ == 0) Sweep();
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    auto snapshot = tweens_;
    for (auto& t : snapshot)
        if (!t->nested) t->Kill(complete);
    if (stepping_ == 0) Sweep();
}

bool TweenRunner::IsTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<detail::TweenCore>& t) {
        return !t->killed && !t->nested && t->HasTarget(target);
    });
}

size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed && !t->nested; }));
}

void Step() { TweenRunner::Global().Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); }
int Kill(const Object* target, bool complete) { return TweenRunner::Global().Kill(target, complete); }
void KillAll(bool complete) { TweenRunner::Global().KillAll(complete); }
bool IsTweening(const Object* target) { return TweenRunner::Global().IsTweening(target); }

}  // namespace engine::tween
