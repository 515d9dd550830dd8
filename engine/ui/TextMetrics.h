#pragma once
// How big a text is, in canvas units. The UI needs it only for sizes that follow their text
// (LayoutGroup fitting, tests); the default guesses from character kinds (CJK ~ one font size
// wide, Latin ~ 0.55) and the renderer replaces it with its real glyph metrics at start-up.
#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace engine::ui {

class TextMetrics {
public:
    struct Request {
        const std::string& text;  // UTF-8
        float fontSize;
        float maxWidth;  // wrap width; <= 0: no wrapping
        bool richText;   // tags such as <color=#fff> take no room
        bool bold;
    };
    using MeasureFn = std::function<glm::vec2(const Request&)>;

    static glm::vec2 Measure(const Request& request);
    // Null restores the estimate.
    static void SetMeasureFunction(MeasureFn fn);
    static glm::vec2 Estimate(const Request& request);
};

}  // namespace engine::ui
