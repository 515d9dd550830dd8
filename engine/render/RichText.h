#pragma once
// The rich-text tags the UI's texts may carry: <color=#rrggbb> (or #rrggbbaa, or a colour name),
// <size=N> (canvas pixels), <b>, <i>, each closed by its </...> tag. Tags nest; an unknown or
// malformed tag is shown as written, as the text's author would see their typo. Used by
// TextLayout, so measuring and drawing read the same styles.
#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One character with the style in force where it stands.
struct StyledChar {
    uint32_t codepoint = 0;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    glm::vec4 color{1.0f};
};

class RichText {
public:
    struct Base {
        float size = 28.0f;
        bool bold = false;
        glm::vec4 color{1.0f};
        bool parseTags = true;  // false: every character is literal
    };

    // Appends the characters of `text` with their styles to `out`. A tag colour's alpha is
    // multiplied by the base alpha so canvas-group fades still fade coloured words.
    static void Parse(std::string_view text, const Base& base, std::vector<StyledChar>& out);
    // The text without the tags Parse understands.
    static std::string Strip(std::string_view text);
    // "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...); false when neither.
    static bool ParseColorValue(std::string_view value, glm::vec4& out);
};

}  // namespace engine
