#pragma once
// A band of light that sweeps across a UI image again and again, on real time: the advert and
// reward buttons wear it to say "press me". Drawn after the node's image and clipped to its
// rectangle; `flowTex` is the band's sprite, `tintCol` its colour, `speed` sweeps per second
// (a sweep crosses the image in 60 % of its cycle and rests for the rest), `width` the band's
// width in image heights, `tiling.x` bands side by side, `amScale` the band's lean (0.05 is about
// 20 degrees per 0.05).
//   { "type": "FlowLight", "flowTex": "UI/Sprite/Glow", "tintCol": "#ffffff99", "speed": 0.6,
//     "width": 0.6 }
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace game {

class FlowLight : public engine::ui::Graphic {
public:
    FlowLight() { raycastTarget = false; }

    std::string flowTex = "UI/Sprite/Glow";
    glm::vec4 tintCol{1.0f, 1.0f, 1.0f, 0.6f};
    float speed = 2.0f;
    glm::vec2 tiling{1.0f, 1.0f};
    float amScale = 0.05f;
    float width = 1.0f;

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return true; }
    void Update() override;
    void Emit(engine::UIDrawList& list, const engine::ui::DrawContext& ctx) const override;

    // Where the band stands in its cycle, 0..1 (0.6 and later: resting off the image).
    float Phase() const { return phase_; }

private:
    float phase_ = 0.0f;
};

}  // namespace game
