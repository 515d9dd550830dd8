#pragma once
// Shows a render texture (a preview model drawn by a camera) over the node's rectangle; draws
// nothing until it has one. Hit by touches by default.
//   { "type": "RawImage", "color": "#ffffff" }
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    RenderTexture texture;

    void Emit(UIDrawList& list, const DrawContext& ctx) const override;
};

}  // namespace engine::ui
