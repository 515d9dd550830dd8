#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine::ui {
namespace {
TextMetrics::MeasureFn& Custom() {
    static TextMetrics::MeasureFn fn;
    return fn;
}

// Tags the renderer understands; anything else between < and > is shown as written.
bool IsTag(const std::string& s, size_t open, size_t close) {
    std::string body = s.substr(open + 1, close - open - 1);
    if (!body.empty() && body[0] == '/') body.erase(0, 1);
    for (const char* t : {"color", "size", "b", "i"})
        if (body.rfind(t, 0) == 0 && (body.size() == std::string(t).size() || body[std::string(t).size()] == '='))
            return true;
    return false;
}

// Decodes one UTF-8 code point at `i` and moves past it.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}
}  // namespace

std::string TextMetrics::StripTags(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos && IsTag(text, i, close)) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

glm::vec2 TextMetrics::Estimate(const Request& r) {
    std::string plain = r.richText ? StripTags(r.text) : r.text;
    const float lineHeight = r.fontSize * 1.2f;
    float widest = 0.0f, line = 0.0f;
    int lines = plain.empty() ? 0 : 1;
    for (size_t i = 0; i < plain.size();) {
        char32_t cp = NextCodePoint(plain, i);
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        float w = cp >= 0x2E80 ? r.fontSize : r.fontSize * 0.55f;
        if (r.bold) w *= 1.05f;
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
