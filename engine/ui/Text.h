#pragma once
// A text over the node's rectangle: font size and colour in canvas units, alignment, rich-text
// tags (<color=#rrggbb>, <size=N>, <b>), bold, an outline and wrapping. The renderer lays it out;
// TextMetrics estimates its size. Not hit by touches unless raycastTarget is set, so labels on
// and around buttons never swallow taps.
//   { "type": "Text", "text": "开始", "fontSize": 32, "color": "#ffffff", "alignment": "MiddleCenter",
//     "richText": true, "bold": false, "wrap": true, "outline": false, "outlineColor": "#000000",
//     "outlineWidth": 2 }
#include <glm/vec2.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 28.0f;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;
    bool bold = false;
    bool wrap = true;
    bool outline = false;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 2.0f;

    void ReadProperties(const nlohmann::json& p) override;
    void Emit(UIDrawList& list, const DrawContext& ctx) const override;

    void SetText(std::string value) { text = std::move(value); }
};

}  // namespace engine::ui
