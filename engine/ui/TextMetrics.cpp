/*
 * Measures text for layout through an installed function or, without one, by a rough estimate that
 * needs no font data: fixed widths per character, broken at any character rather than between
 * words.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/RichText.h"

namespace engine::ui {
namespace {
TextMetrics::MeasureFn& Custom() {
    static TextMetrics::MeasureFn fn;
    return fn;
}

}  // namespace

glm::vec2 TextMetrics::Estimate(const Request& r) {
    std::string plain = r.richText ? RichText::Strip(r.text) : r.text;
    const float lineHeight = r.fontSize * 1.2f;
    float widest = 0.0f, line = 0.0f;
    int lines = plain.empty() ? 0 : 1;
    for (size_t i = 0; i < plain.size();) {
        const uint32_t cp = DecodeUtf8(plain, i);
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        // Code points from 0x2E80 up, where the CJK blocks begin, count as a full em, others as
        // 0.55.
        float w = cp >= 0x2E80 ? r.fontSize : r.fontSize * 0.55f;
        if (r.bold) w *= 1.05f;
        // An empty line takes its character even if too wide, so no blank line appears. At size 20
        // and width 20, "ab" takes two lines, 48 high.
        if (r.maxWidth > 0.0f && line > 0.0f && line + w > r.maxWidth) {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
        }
        line += w;
    }
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * lineHeight};
}

glm::vec2 TextMetrics::Measure(const Request& request) {
    if (Custom()) return Custom()(request);
    return Estimate(request);
}

void TextMetrics::SetMeasureFunction(MeasureFn fn) { Custom() = std::move(fn); }

}  // namespace engine::ui
