/*
 * Turns tagged text into a flat list of characters, each carrying the size, weight, slant and
 * colour in force where it stands. Parse walks the text once: at a '<' TagAt cuts out a candidate,
 * ParseTag reads it, and a usable tag changes a stack or counter of styles. Whatever is not a
 * usable tag falls through and is decoded as ordinary characters. Strip runs the same walk and
 * keeps just the codepoints, so both agree on what counts as a tag.
 */
#include "engine/render/RichText.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Packed as 0xRRGGBBAA: orange, 0xffa500ff, is red 255, green 165, blue 0, alpha 255. Names match
// exactly, so "Red" is not found.
constexpr std::array<std::pair<std::string_view, uint32_t>, 16> kNamedColors{{
    {"black", 0x000000ff},
    {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},
    {"green", 0x008000ff},
    {"grey", 0x808080ff},
    {"gray", 0x808080ff},
    {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff},
    {"orange", 0xffa500ff},
    {"purple", 0x800080ff},
    {"red", 0xff0000ff},
    {"silver", 0xc0c0c0ff},
    {"white", 0xffffffff},
    {"yellow", 0xffff00ff},
    {"clear", 0x00000000},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes off one pair of matching quotes. The length check keeps a lone quote from counting as both
// ends; unmatched quotes stay and make the value fail later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    glm::vec4 color{1.0f};
    float size = 0.0f;
};

// Reads a tag whose text (without the angle brackets) is `body`; false when it is not one.
bool ParseTag(std::string_view body, Tag& tag) {
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    // Without '=' the name is the whole body and the value is empty. The test matters because npos
    // + 1 wraps to 0, which would make the whole body the value.
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));
    if (name == "b" || name == "i") {
        // Bold and italic take no value, so <b=1> is shown as text.
        if (eq != std::string_view::npos) return false;
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (name == "color") {
        tag.kind = TagKind::Color;
        if (tag.closing) return eq == std::string_view::npos;
        return RichText::ParseColorValue(value, tag.color);
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return eq == std::string_view::npos;
        float size = 0.0f;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must use up the whole value: "24px" stops at 'p' and is refused.
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0.0f || size > 1000.0f) return false;
        tag.size = size;
        return true;
    }
    return false;
}

// The tag starting at text[i] ('<'); its length through '>' in `length`, or false.
bool TagAt(std::string_view text, size_t i, Tag& tag, size_t& length) {
    const size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view body = text.substr(i + 1, close - i - 1);
    // A '<' inside the body means the first one was plain text. In "a < b <b>" the first candidate
    // is " b <b", which is refused, and the real tag is found when the walk reaches its own '<'.
    if (body.empty() || body.find('<') != std::string_view::npos || !ParseTag(body, tag)) return false;
    length = close - i + 1;
    return true;
}

}  // namespace

bool RichText::ParseColorValue(std::string_view v, glm::vec4& out) {
    if (!v.empty() && v.front() == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        float c[4] = {1, 1, 1, 1};
        // Seven characters give k = 0 to 2 and leave alpha at 1; nine also fill c[3]. The pair
        // "80" becomes 8 * 16 + 0 = 128, about 0.502. The result is written only after every digit
        // has passed.
        for (size_t k = 0; k * 2 + 1 < v.size(); ++k) {
            const int hi = HexDigit(v[1 + k * 2]), lo = HexDigit(v[2 + k * 2]);
            if (hi < 0 || lo < 0) return false;
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    for (auto& [name, rgba] : kNamedColors) {
        if (v == name) {
            out = {static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
                   static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
            return true;
        }
    }
    return false;
}

void RichText::Parse(std::string_view text, const Base& base, std::vector<StyledChar>& out) {
    // The bottom entry of each stack is the base style. Closing tags never pop it, so back() is
    // valid throughout.
    std::vector<glm::vec4> colors{base.color};
    std::vector<float> sizes{base.size};
    // A bold base counts as one open tag that </b> cannot close.
    int bold = base.bold ? 1 : 0;
    int italic = 0;
    size_t i = 0;
    while (i < text.size()) {
        Tag tag;
        size_t length = 0;
        if (base.parseTags && text[i] == '<' && TagAt(text, i, tag, length)) {
            bool applied = true;
            switch (tag.kind) {
                case TagKind::Color:
                    // Only the base alpha is multiplied in, not that of an enclosing colour tag:
                    // alpha 0.5 over a base of 0.5 gives 0.25 at any nesting depth.
                    if (!tag.closing)
                        colors.push_back({tag.color.r, tag.color.g, tag.color.b, tag.color.a * base.color.a});
                    else if (colors.size() > 1)
                        colors.pop_back();
                    else
                        applied = false;
                    break;
                case TagKind::Size:
                    if (!tag.closing)
                        sizes.push_back(tag.size);
                    else if (sizes.size() > 1)
                        sizes.pop_back();
                    else
                        applied = false;
                    break;
                case TagKind::Bold:
                    if (!tag.closing)
                        ++bold;
                    else if (bold > (base.bold ? 1 : 0))
                        --bold;
                    else
                        applied = false;
                    break;
                case TagKind::Italic:
                    if (!tag.closing)
                        ++italic;
                    else if (italic > 0)
                        --italic;
                    else
                        applied = false;
                    break;
            }
            // A closing tag with nothing open is not applied, so it drops to the code below and
            // appears as written.
            if (applied) {
                i += length;
                continue;
            }
        }
        StyledChar c;
        // Decoding moves i past the character; nothing else advances the loop on this path.
        c.codepoint = DecodeUtf8(text, i);
        c.size = sizes.back();
        c.bold = bold > 0;
        c.italic = italic > 0;
        c.color = colors.back();
        out.push_back(c);
    }
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::vector<StyledChar> chars;
    // The default base has tag parsing on. Malformed tags and stray closing tags are characters to
    // Parse, so they survive here too.
    Parse(text, Base{}, chars);
    for (const StyledChar& c : chars) AppendUtf8(c.codepoint, out);
    return out;
}

}  // namespace engine
