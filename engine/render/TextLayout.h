#pragma once
// Text layout in canvas units: rich-text styles, line breaks (at spaces, between Chinese
// characters, never before closing punctuation), line heights and alignment in a rect. The UI
// toolkit measures preferred sizes with it and the renderer draws exactly the glyphs it places, so
// the two always agree. Needs FreeType only, no GL context.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/render/UIDrawList.h"

namespace engine {

struct TextStyle {
    float fontSize = 28.0f;  // canvas pixels
    bool bold = false;
    bool richText = true;  // parse <color>, <size>, <b>, <i>
    glm::vec4 color{1.0f};
    float lineSpacing = 1.0f;  // multiplies the font's line height
};

// One visible character placed on its line; x is the pen position, baseline the line's baseline.
struct LaidGlyph {
    uint32_t codepoint = 0;
    float x = 0.0f;
    float baseline = 0.0f;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    glm::vec4 color{1.0f};
};

struct TextLine {
    float width = 0.0f;  // without trailing spaces
    float top = 0.0f;    // from the top of the block
    float height = 0.0f;
    float baseline = 0.0f;  // from the top of the block
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
};

// A laid-out text: glyphs relative to the block's top left until Place moves them into a rect.
struct TextBlock {
    std::vector<LaidGlyph> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};  // widest line, sum of line heights
};

class TextLayout {
public:
    // Extra advance of a bold character, in em, matching the emboldened glyphs.
    static constexpr float kBoldExtraEm = 0.04f;

    // The size a text takes; maxWidth <= 0 breaks lines only at newlines.
    static glm::vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
    // Lines broken to fit maxWidth (<= 0: only at newlines), each line left aligned.
    static TextBlock Layout(std::string_view text, const TextStyle& style, float maxWidth);
    // Aligns the block's lines in `rect` and moves its glyphs to canvas positions.
    static void Place(TextBlock& block, const UIRect& rect, TextAlign align);
    // Layout and Place of a draw command, exactly as the renderer draws it.
    static TextBlock LayoutCommand(const UITextCmd& cmd);
};

}  // namespace engine
