/*
 * Turns a string into placed glyphs in three passes: each parsed character gets an advance, the
 * run is cut into line spans, and each span is measured and its visible characters emitted with a
 * pen position and baseline. The passes share one index, so advances[i] belongs to chars[i].
 * Measure runs the whole layout and keeps only the size; LayoutCommand runs Layout, then Place.
 * Place adds offsets to the stored positions, so a second call on the same block would shift it
 * twice.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/render/FontFace.h"
#include "engine/render/Fonts.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

// Stand-in metrics when the font cannot be opened, so layouts keep their rough shape.
constexpr float kFallbackAscender = 0.8f, kFallbackDescender = -0.2f, kFallbackLineHeight = 1.2f;

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

bool IsWide(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that may not begin a line (it belongs to the word before it).
bool NoLineStart(uint32_t c) {
    static constexpr std::u32string_view kChars = U"，。！？、；：）》」』】〕〉’”…—～·,.!?;:)]}%";
    return kChars.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// Punctuation that may not end a line (it opens what follows).
bool NoLineEnd(uint32_t c) {
    static constexpr std::u32string_view kChars = U"（《「『【〔〈‘“([{";
    return kChars.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// May a line break between a and b?
bool CanBreakBetween(uint32_t a, uint32_t b) {
    // A run of spaces stays with the line it ends, since the break comes only after its last
    // space.
    if (IsSpace(b)) return false;
    if (IsSpace(a)) return true;
    // Two narrow characters count as parts of one word. A wide one on either side permits a break,
    // unless the punctuation rules forbid it, as between 好 and ，.
    if (!IsWide(a) && !IsWide(b)) return false;
    return !NoLineStart(b) && !NoLineEnd(a);
}

struct Metrics {
    FontFace* face = Fonts::Default();
    float ascender = face ? face->AscenderEm() : kFallbackAscender;
    float descender = face ? face->DescenderEm() : kFallbackDescender;
    float lineHeight = face ? face->LineHeightEm() : kFallbackLineHeight;

    float Advance(const StyledChar& c) const {
        if (c.codepoint == '\n' || c.codepoint == '\r') return 0.0f;
        if (c.codepoint == '\t') return 4.0f * Em(' ') * c.size;
        float em = Em(c.codepoint);
        if (c.bold) em += TextLayout::kBoldExtraEm;
        return em * c.size;
    }
    float Em(uint32_t cp) const {
        if (face) return face->AdvanceEm(cp);
        return IsWide(cp) ? 1.0f : 0.55f;
    }
};

struct LineSpan {
    size_t begin, end;  // chars [begin, end)
};

}  // namespace

TextBlock TextLayout::Layout(std::string_view text, const TextStyle& style, float maxWidth) {
    std::vector<StyledChar> chars;
    RichText::Base base;
    base.size = style.fontSize;
    base.bold = style.bold;
    base.color = style.color;
    base.parseTags = style.richText;
    RichText::Parse(text, base, chars);

    const Metrics m;
    std::vector<float> advances(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) advances[i] = m.Advance(chars[i]);

    // Break into lines.
    std::vector<LineSpan> spans;
    size_t lineStart = 0;
    size_t lastBreak = 0;  // 0: no break opportunity on this line yet (a line never breaks at its start)
    float x = 0.0f;
    const bool wraps = maxWidth > 0.0f;
    for (size_t i = 0; i < chars.size(); ++i) {
        const uint32_t c = chars[i].codepoint;
        if (c == '\n') {
            spans.push_back({lineStart, i});
            lineStart = i + 1;
            lastBreak = 0;
            x = 0.0f;
            continue;
        }
        // Spaces may hang past the edge, and a line takes at least one character however small
        // maxWidth is, so wrapping never makes an empty line; the 0.01 absorbs float rounding.
        if (wraps && !IsSpace(c) && i > lineStart && x + advances[i] > maxWidth + 0.01f) {
            // With no font, size 20 and maxWidth 50, each character of "ab cde" is 11 wide: d
            // would reach 55, so the line ends at lastBreak = 3, after the space, and c moves
            // down. Without a break opportunity the word is split before i.
            const size_t at = lastBreak > lineStart ? lastBreak : i;
            spans.push_back({lineStart, at});
            lineStart = at;
            lastBreak = 0;
            x = 0.0f;
            // The characters carried down already take room on the new line: in that example x
            // restarts at 11, for c.
            for (size_t k = lineStart; k < i; ++k) x += advances[k];
        }
        x += advances[i];
        if (i + 1 < chars.size() && CanBreakBetween(c, chars[i + 1].codepoint)) lastBreak = i + 1;
    }
    // Runs even for empty text or after a final newline, so there is at least one line, and a
    // trailing newline adds an empty one.
    spans.push_back({lineStart, chars.size()});

    // Measure and place each line.
    TextBlock block;
    float top = 0.0f;
    float lastSize = style.fontSize;
    for (const LineSpan& span : spans) {
        TextLine line;
        line.top = top;
        line.firstGlyph = block.glyphs.size();
        float size = 0.0f;
        for (size_t k = span.begin; k < span.end; ++k) size = std::max(size, chars[k].size);
        // An empty line takes its height from the newline that ends it, or from the line before
        // when it is the last.
        if (size <= 0.0f) size = span.begin < chars.size() ? chars[span.begin].size : lastSize;
        if (size <= 0.0f) size = style.fontSize;
        lastSize = size;
        line.height = size * m.lineHeight * style.lineSpacing;
        // The glyph box (ascender to descender) sits in the middle of the line's height.
        const float box = size * (m.ascender - m.descender);
        // With the fallback metrics, size 20 and spacing 1, the height is 24 and the box 20, so
        // the baseline lies 2 + 16 = 18 below top.
        line.baseline = top + (line.height - box) * 0.5f + size * m.ascender;
        float pen = 0.0f, width = 0.0f;
        for (size_t k = span.begin; k < span.end; ++k) {
            const uint32_t c = chars[k].codepoint;
            if (!IsSpace(c) && c >= 0x20) {
                block.glyphs.push_back(
                    {c, pen, line.baseline, chars[k].size, chars[k].bold, chars[k].italic, chars[k].color});
                // Only a visible character extends the width, so trailing spaces do not shift
                // centred or right-aligned text, while leading ones count.
                width = pen + advances[k];
            }
            pen += advances[k];
        }
        line.width = width;
        line.glyphCount = block.glyphs.size() - line.firstGlyph;
        block.lines.push_back(line);
        block.size.x = std::max(block.size.x, width);
        top += line.height;
    }
    block.size.y = top;
    return block;
}

glm::vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return Layout(text, style, maxWidth).size;
}

void TextLayout::Place(TextBlock& block, const UIRect& rect, TextAlign align) {
    // Relies on TextAlign listing three columns per row: MiddleRight is 5, giving column 2 and row
    // 1.
    const int a = static_cast<int>(align);
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    float dy = rect.y;
    if (row == 1) dy = rect.y + (rect.h - block.size.y) * 0.5f;
    if (row == 2) dy = rect.y + rect.h - block.size.y;
    for (TextLine& line : block.lines) {
        float dx = rect.x;
        if (column == 1) dx = rect.x + (rect.w - line.width) * 0.5f;
        if (column == 2) dx = rect.x + rect.w - line.width;
        for (size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            block.glyphs[g].x += dx;
            block.glyphs[g].baseline += dy;
        }
        line.top += dy;
        line.baseline += dy;
    }
}

TextBlock TextLayout::LayoutCommand(const UITextCmd& cmd) {
    TextStyle style;
    style.fontSize = cmd.fontSize;
    style.bold = cmd.bold;
    style.richText = cmd.richText;
    style.color = cmd.color;
    TextBlock block = Layout(cmd.text, style, cmd.wrap ? cmd.rect.w : 0.0f);
    Place(block, cmd.rect, cmd.align);
    return block;
}

}  // namespace engine
