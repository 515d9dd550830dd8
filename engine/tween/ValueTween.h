#pragma once
// A tween of one value reached through a getter and a setter: floats, 2-, 3- and 4-vectors
// (positions, scales, colours). The start value is read when the tween first moves (after its
// delay), so a tween started behind another one begins where the first one left off.
#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue), duration_(duration) {}

    double LoopDuration() const override { return duration_ > 0.0f ? duration_ : 0.0; }

    void Release() override {
        TweenCore::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Startup() override {
        start_ = getter_ ? getter_() : T{};
        if (relative) end_ = start_ + end_;
    }
    void Apply(double loopTime, bool reversed) override {
        if (!setter_) return;
        double d = LoopDuration();
        float t = d > 0.0 ? static_cast<float>(loopTime / d) : 1.0f;
        if (reversed) t = 1.0f - t;
        float k = Evaluate(ease, t);
        setter_(start_ + (end_ - start_) * k);
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
    float duration_;
};

}  // namespace engine::tween::detail
