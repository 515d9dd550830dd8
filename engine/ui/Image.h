#pragma once
// A picture or a plain colour over the node's rectangle: a sprite by name (SpriteSource), drawn
// whole (simple), with fixed corners (sliced) or partly (filled: horizontal, vertical or radial
// by fillAmount). Without a sprite it is a coloured rectangle. Hit by touches by default.
//   { "type": "Image", "sprite": "UI/Sprite/Panel", "color": "#ffffff", "imageType": "sliced",
//     "border": 22, "fillMethod": "horizontal", "fillAmount": 1, "fillOrigin": "start",
//     "raycastTarget": true }
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    std::string sprite;  // empty: a plain colour
    ImageType type = ImageType::Simple;
    float border = -1.0f;  // sliced corner size; < 0 takes the sprite's own
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool fillFromEnd = false;

    void ReadProperties(const nlohmann::json& p) override;
    void Emit(UIDrawList& list, const DrawContext& ctx) const override;

    void SetSprite(std::string name) { sprite = std::move(name); }
    void SetFillAmount(float amount);

protected:
    // The quad this image draws over `rect` (shared with the spotlight mask).
    UIQuadCmd MakeQuad(const DrawContext& ctx) const;
};

}  // namespace engine::ui
