#pragma once
// Removes an effect after a set lifetime, so that whoever creates an effect can forget it. Sits on
// the root of effect templates (merge burst, hit spark); the clock is game time, so it pauses with
// a paused battle and runs faster in an accelerated one. The effect templates carry the type and
// property names as spelt here, so they keep that spelling.
#include "engine/scene/Component.h"

namespace game {

class DestoryThinTimed : public engine::Component {
public:
    float m_fDestoryTime = 1.0f;  // seconds of game time the object lives; set on the template

    void ReadProperties(const nlohmann::json& properties) override;
    void Start() override;

private:
    engine::Routine DestroyAfterLifetime();
};

}  // namespace game
