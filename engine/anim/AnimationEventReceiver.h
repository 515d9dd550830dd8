#pragma once
// What a component implements to hear the animation events of the Animator on its node (the
// attack's hit frame, the end of a death). The Animator calls every receiver on its own node, in
// component order, when its clip passes the event's time.
#include <string>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace engine
