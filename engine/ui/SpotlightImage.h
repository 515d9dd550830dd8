#pragma once
// An image that dims everything it covers except a round hole: the tutorial's spotlight. The
// hole is given in canvas space (centre origin, y up) and drawn as the hole sprite over the
// square around it plus four plain bands for the rest, so any renderer of plain quads shows it.
// Touches hit the whole image; a raycast filter on the same node decides where they pass.
//   { "type": "SpotlightImage", "color": "#000000b4" }
#include <glm/vec2.hpp>

#include "engine/ui/Image.h"

namespace engine::ui {

class SpotlightImage : public Image {
public:
    void SetHole(glm::vec2 canvasCenter, float radius);
    void SetHoleCenter(glm::vec2 canvasCenter) { holeCenter_ = canvasCenter; }
    void SetHoleRadius(float radius) { holeRadius_ = radius; }
    glm::vec2 HoleCenter() const { return holeCenter_; }
    float HoleRadius() const { return holeRadius_; }

    void Emit(UIDrawList& list, const DrawContext& ctx) const override;

private:
    glm::vec2 holeCenter_{0.0f};
    float holeRadius_ = 0.0f;  // 0: no hole
};

}  // namespace engine::ui
