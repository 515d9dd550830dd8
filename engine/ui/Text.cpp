/*
 * Turns a label's properties into one draw command and picks the font size it is drawn at.
 * ReadProperties fills the fields and swaps a key for its text through one resolver shared by all
 * labels. Emit builds the command and, when minFontSize is set, takes its size from
 * FittedFontSize, which measures through MeasureAt and keeps its last result in mutable members
 * because drawing is const.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {
namespace {
Text::KeyResolver& Resolver() {
    static Text::KeyResolver resolver = nullptr;
    return resolver;
}
}  // namespace

void Text::SetKeyResolver(KeyResolver resolver) { Resolver() = resolver; }

void Text::ResolveKey() {
    if (key.empty()) return;
    text = Resolver() ? Resolver()(key) : key;
}

void Text::ReadProperties(const nlohmann::json& p) {
    Graphic::ReadProperties(p);
    props::String(p, "text", text);
    props::String(p, "key", key);
    // Runs after both reads, so a key wins over a "text" given beside it.
    ResolveKey();
    props::Float(p, "fontSize", fontSize);
    props::Alignment(p, "alignment", alignment);
    props::Bool(p, "richText", richText);
    props::Bool(p, "bold", bold);
    props::Bool(p, "wrap", wrap);
    props::Bool(p, "outline", outline);
    props::Color(p, "outlineColor", outlineColor);
    props::Float(p, "outlineWidth", outlineWidth);
    props::Float(p, "minFontSize", minFontSize);
    if (fontSize <= 0.0f) props::Bad(p, "\"fontSize\" must be positive");
}

void Text::Emit(UIDrawList& list, const DrawContext& ctx) const {
    if (text.empty() || color.a * ctx.alpha <= 0.001f) return;
    UITextCmd t;
    float rotation = 0.0f;
    t.rect = ctx.geometry.DrawRect(&rotation);
    t.text = text;
    // The font size follows the node's scale, so pop-in and pulse animations grow their texts.
    const RectGeometry& g = ctx.geometry;
    // A node 40 high drawn at 48 gives 1.2, so font size 28 becomes 33.6; a node without height
    // keeps 1 instead of dividing by zero.
    float scaleY = g.size.y > 0.0f ? t.rect.h / g.size.y : 1.0f;
    t.fontSize = (minFontSize > 0.0f ? FittedFontSize(g.size) : fontSize) * scaleY;
    t.color = color;
    t.color.a *= ctx.alpha;
    t.align = alignment;
    t.richText = richText;
    t.bold = bold;
    t.wrap = wrap;
    t.outline = outline;
    t.outlineColor = outlineColor;
    t.outlineColor.a *= ctx.alpha;
    t.outlineWidth = outlineWidth * scaleY;
    t.clip = ctx.clip;
    list.AddText(t);
}

glm::vec2 Text::MeasureAt(float size, glm::vec2 box) const {
    return TextMetrics::Measure({text, size, wrap ? box.x : 0.0f, richText, bold});
}

float Text::FittedFontSize(glm::vec2 box) const {
    // Boxes without area leave here, so the -1 that fitBox_ starts with can never match below.
    if (minFontSize <= 0.0f || minFontSize >= fontSize || box.x <= 0.0f || box.y <= 0.0f) return fontSize;
    if (fitText_ == text && fitBox_ == box && fitFont_ == fontSize) return fitSize_;
    float size = fontSize;
    // Fit is tested before shrinking, so minFontSize is accepted even if the text still overflows.
    // Steps are 6% but at least 1: 28 goes to 26.32, while 10 goes to 9.
    for (;;) {
        const glm::vec2 need = MeasureAt(size, box);
        if ((need.x <= box.x + 0.5f && need.y <= box.y + 0.5f) || size <= minFontSize) break;
        size = std::max(minFontSize, size - std::max(1.0f, size * 0.06f));
    }
    fitText_ = text;
    fitBox_ = box;
    fitFont_ = fontSize;
    fitSize_ = size;
    return size;
}

}  // namespace engine::ui
