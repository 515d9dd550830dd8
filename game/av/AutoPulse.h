#pragma once
// Two looping highlights for UI objects, placed on templates: AutoAlpha fades the node's canvas
// group from 0 to 1 and back, AutoScale pulses the node between scale 1 and fScale. Both start
// when the node becomes active and reset when it becomes inactive. They run on real time, so a
// paused game (time scale 0) or an advert does not freeze or break them. They only decorate: in
// battery mode they stand still while the field is calm, so calm frames need not redraw them.
//   { "type": "AutoAlpha", "ease": "InOutBounce", "fDelayTime": 0, "fTime": 0.5 }
//   { "type": "AutoScale", "ease": "InOutBounce", "fTime": 0.4, "fScale": 1.2 }
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class AutoAlpha : public engine::Component {
public:
    engine::tween::Ease ease = engine::tween::Ease::InOutBounce;
    float fDelayTime = 0.0f;  // real seconds before the first fade
    float fTime = 0.5f;       // real seconds of one fade

    void ReadProperties(const nlohmann::json& p) override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    engine::tween::Tween tween_;
};

class AutoScale : public engine::Component {
public:
    engine::tween::Ease ease = engine::tween::Ease::InOutBounce;
    float fTime = 0.4f;  // real seconds from scale 1 to fScale
    float fScale = 1.2f;

    void ReadProperties(const nlohmann::json& p) override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    engine::tween::Tween tween_;
};

}  // namespace game
