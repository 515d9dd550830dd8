/*
 * Plays child tweens and callbacks from one timeline position. AddTween and AddCallback place
 * items and stretch the duration; Apply then turns the loop time into a position for each child.
 * BeginLoop and Rewind reset the items so they can play again, and target checks and release also
 * reach the children.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween::detail {

void SequenceCore::Insert(Item item) {
    // upper_bound lands behind items with an equal start, which keeps their order of adding.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& i) { return start < i.start; });
    items_.insert(at, std::move(item));
}

bool SequenceCore::AddTween(double start, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween.get() == this || tween->nested) return false;
    if (tween->loops < 0) {
        // An endless tween would make the sequence endless and hide everything after it.
        Log::Warning("a tween that loops forever was put in a sequence; it plays once there");
        tween->loops = 1;
    }
    tween->nested = true;
    lastStart_ = start;
    // The length is taken now, so delay and loops must be set before adding. Start 0.5, delay 0.2
    // and two loops of 0.3 end at 1.3.
    duration_ = std::max(duration_, start + tween->delay + tween->TotalDuration());
    Insert(Item{start, tween, nullptr, false});
    return true;
}

void SequenceCore::AddCallback(double start, std::function<void()> callback) {
    duration_ = std::max(duration_, start);
    Insert(Item{start, nullptr, std::move(callback), false});
}

void SequenceCore::Apply(double loopTime, bool reversed) {
    // A reversed pass reads the timeline from its end: 0.2 into a 1.0 loop is position 0.8.
    const double t = reversed ? duration_ - loopTime : loopTime;
    // Index loop: callbacks may append to other sequences, never to this one while it plays.
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (!item.tween) {
            // Callbacks fire on forward passes only, once per loop.
            if (!reversed && !item.fired && item.start <= t + 1e-9) {
                item.fired = true;
                if (item.callback) item.callback();
                // The callback may have killed this sequence, so nothing further is played.
                if (killed) return;
            }
            continue;
        }
        TweenCore& child = *item.tween;
        // A finished child is left alone going forward, but a reversed pass has to move it back.
        if (child.killed || (child.complete && !reversed)) continue;
        double childPos = t - item.start - child.delay;
        if (childPos < 0.0) {
            // A large step can jump back over the child's start, so it is put exactly there.
            if (child.started && reversed) child.GotoPosition(0.0);
        } else {
            // Clamped so that a long frame lands the child on its exact end.
            child.GotoPosition(std::min(childPos, child.TotalDuration()));
        }
        if (killed) return;
    }
}

void SequenceCore::BeginLoop(int /*loopIndex*/) {
    for (Item& item : items_) item.fired = false;
    if (loopType == LoopType::Restart) {
        // Back to the start, latest first, so the earliest tween of a value leaves its start value.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (it->tween) it->tween->Rewind();
    } else {
        // Yo-yo loops keep the values and only clear the flag that would make Apply skip the
        // children.
        for (Item& item : items_)
            if (item.tween) item.tween->complete = false;
    }
}

void SequenceCore::Rewind() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        if (it->tween) it->tween->Rewind();
    }
    TweenCore::Rewind();
}

bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    // A killed child no longer counts, so losing its target doesn't stop the rest.
    for (const Item& item : items_)
        if (item.tween && !item.tween->killed && !item.tween->TargetsAlive()) return false;
    return true;
}

bool SequenceCore::HasTarget(const Object* key) const {
    if (TweenCore::HasTarget(key)) return true;
    for (const Item& item : items_)
        if (item.tween && item.tween->HasTarget(key)) return true;
    return false;
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : items_)
        if (item.tween) item.tween->Release();
    items_.clear();
}

}  // namespace engine::tween::detail
