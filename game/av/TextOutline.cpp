/*
 * Copies the outline colour and width onto the Text of the same node, at Awake and whenever Apply
 * is called; without a Text nothing happens.
 */
#include "game/av/TextOutline.h"

#include "engine/scene/Node.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Text.h"

namespace game {

void TextOutline::ReadProperties(const nlohmann::json& p) {
    engine::ui::props::Color(p, "OutlineColor", OutlineColor);
    engine::ui::props::Int(p, "OutlineWidth", OutlineWidth);
}

void TextOutline::Awake() { Apply(); }

void TextOutline::Apply() {
    auto* text = GetNode()->GetComponent<engine::ui::Text>();
    if (!text) return;
    // A width of zero or less switches the outline off.
    text->outline = OutlineWidth > 0;
    text->outlineColor = OutlineColor;
    text->outlineWidth = static_cast<float>(OutlineWidth);
}

}  // namespace game
