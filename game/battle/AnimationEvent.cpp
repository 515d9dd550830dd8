/*
 * Turns the names of animation events into calls on the Charactor above the model; names other
 * than these two are dropped.
 */
#include "game/battle/AnimationEvent.h"

#include "engine/scene/Node.h"
#include "game/battle/Charactor.h"

namespace game {

void AnimationEvent::Start() {
    charactor = GetNode()->GetComponentInParent<Charactor>();
    bFound = true;
}

void AnimationEvent::OnAnimationEvent(const std::string& name) {
    if (name == "ReceicedAndStart")
        ReceicedAndStart();
    else if (name == "Death")
        Death();
}

void AnimationEvent::ReceicedAndStart() {
    // An event may arrive before Start has run, so the lookup is done on demand.
    if (!bFound) Start();
    if (Charactor* c = charactor.Get()) c->ReceicedAndStart();
}

void AnimationEvent::Death() {
    if (!bFound) Start();
    if (Charactor* c = charactor.Get()) c->Death();
}

}  // namespace game
