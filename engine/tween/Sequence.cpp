/*
 * Translates the chained calls of a sequence handle into start times on its core's timeline.
 * Appending reads the current duration, so the order of calls decides the layout; an empty handle
 * ignores them.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine::tween {
namespace {
// The unchecked cast holds because NewSequence, the one user of the private constructor, passes a
// SequenceCore.
detail::SequenceCore* Seq(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore*>(core.get());
}
}  // namespace

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    Play(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (core_ && tween.Core()) Seq(core_)->AddTween(Seq(core_)->Duration(), tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // LastStart follows inserted tweens too, so a Join after Insert starts with the inserted one.
    if (core_ && tween.Core()) Seq(core_)->AddTween(Seq(core_)->LastStart(), tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (core_ && tween.Core()) Seq(core_)->AddTween(atSeconds > 0.0f ? atSeconds : 0.0, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves, so the next Append starts later.
    if (core_ && seconds > 0.0f) Seq(core_)->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) Seq(core_)->AddCallback(Seq(core_)->Duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (core_) Seq(core_)->AddCallback(atSeconds > 0.0f ? atSeconds : 0.0, std::move(callback));
    return *this;
}

}  // namespace engine::tween
