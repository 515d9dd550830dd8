#pragma once
// A text over the node's rectangle: font size and colour in canvas units, alignment, rich-text
// tags (<color=#rrggbb>, <size=N>, <b>), bold, an outline and wrapping. The renderer lays it out;
// TextMetrics estimates its size. Not hit by touches unless raycastTarget is set, so labels on
// and around buttons never swallow taps.
//   { "type": "Text", "text": "开始", "fontSize": 32, "color": "#ffffff", "alignment": "MiddleCenter",
//     "richText": true, "bold": false, "wrap": true, "outline": false, "outlineColor": "#000000",
//     "outlineWidth": 2, "minFontSize": 20 }
// With "key" instead of "text", the label shows that row of the game's text table in the language
// shown (the game sets the resolver); SetText replaces it with a text of its own.
// With minFontSize, a text that does not fit its rectangle (one line: its width; wrapping: its
// height) is drawn smaller, down to that size, as a gold label growing by a unit would be.
#include <glm/vec2.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string key;  // a text-table key; empty when the text is set by code
    float fontSize = 28.0f;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;
    bool bold = false;
    bool wrap = true;
    bool outline = false;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 2.0f;
    float minFontSize = 0.0f;  // 0: never shrink

    void ReadProperties(const nlohmann::json& p) override;
    void Emit(UIDrawList& list, const DrawContext& ctx) const override;

    void SetText(std::string value) {
        text = std::move(value);
        key.clear();
    }
    // Who turns a key into its text: the game's text table. Without one a key shows as itself.
    using KeyResolver = std::string (*)(const std::string& key);
    static void SetKeyResolver(KeyResolver resolver);
    // Reads the key's text again, after the language changed; nothing for a text without a key.
    void ResolveKey();
    // The font size it is drawn at in a box of `box` canvas units: fontSize, or smaller (not below
    // minFontSize) until it fits.
    float FittedFontSize(glm::vec2 box) const;
    // The size the text takes at `size` in a box of `box` (wrapping at its width when it wraps).
    glm::vec2 MeasureAt(float size, glm::vec2 box) const;

private:
    // The last fit, so that a text drawn unchanged every frame is measured once.
    mutable std::string fitText_;
    mutable glm::vec2 fitBox_{-1.0f};
    mutable float fitFont_ = 0.0f, fitSize_ = 0.0f;
};

}  // namespace engine::ui
