#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween: Append puts a tween
// after everything so far, Join starts it with the last appended one, Insert at a given second.
// Tweens handed to a sequence stop playing on their own; the sequence drives them. A sequence
// stops when any tween in it loses its target.
//   auto seq = tween::NewSequence();
//   seq.Append(DOLocalMoveY(node, 60, 0.5f).SetRelative()).Append(DOFade(text, 0, 0.5f));
//   seq.OnComplete([node] { node->Destroy(); });
#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend Sequence NewSequence();
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

// An empty sequence, already playing (it completes at once unless filled this frame).
Sequence NewSequence();

}  // namespace engine::tween
