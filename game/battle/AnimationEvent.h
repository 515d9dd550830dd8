#pragma once
// The relay on a combatant's model: the model's animations call the attack's hit frame
// ("ReceicedAndStart") and the end of the death ("Death"), and the relay passes them to the
// Charactor on its node or a parent, found once before its first frame.
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class Charactor;

class AnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
public:
    void Start() override;
    void OnAnimationEvent(const std::string& name) override;
    void ReceicedAndStart();
    void Death();

private:
    engine::Weak<Charactor> charactor;
    bool bFound = false;
};

}  // namespace game
