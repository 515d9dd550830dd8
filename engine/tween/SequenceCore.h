#pragma once
// The inside of a Sequence: its items sorted by start time (equal starts keep the order they
// were added in), played by position like any other tween.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

class SequenceCore : public TweenCore {
public:
    // Adds a tween starting at `start`; returns false when it cannot be taken (already nested,
    // or this sequence itself).
    bool AddTween(double start, const std::shared_ptr<TweenCore>& tween);
    void AddCallback(double start, std::function<void()> callback);
    void Extend(double seconds) { duration_ += seconds; }

    double Duration() const { return duration_; }
    double LastStart() const { return lastStart_; }

    double LoopDuration() const override { return duration_; }
    void Rewind() override;
    bool TargetsAlive() const override;
    bool HasTarget(const Object* key) const override;
    void Release() override;

protected:
    void Apply(double loopTime, bool reversed) override;
    void BeginLoop(int loopIndex) override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;
    };
    void Insert(Item item);

    std::vector<Item> items_;
    double duration_ = 0.0;
    double lastStart_ = 0.0;
};

}  // namespace engine::tween::detail
