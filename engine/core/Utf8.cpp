/*
 * Decoding takes the sequence length from the lead byte, gathers six bits from each continuation
 * byte and then checks the value; encoding picks the length from the size of the code point.
 * ToValidUtf8 runs the decoder over a text and copies the source bytes of good characters,
 * encoding just the replacements. No state is kept: the caller's index carries the position from
 * one call to the next.
 */
#include "engine/core/Utf8.h"

namespace engine {

// The caller must pass i below text.size(), since the lead byte is read without a check.
uint32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t b0 = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kReplacementChar;
    }
    // A sequence cut off by the end of the text. One byte is skipped, so the rest is judged on its
    // own: E2 82 at the end gives two U+FFFD.
    if (i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return kReplacementChar;
    }
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    // Overlong forms, surrogates and out-of-range values are not characters.
    static constexpr uint32_t kMinForLength[4] = {0, 0x80, 0x800, 0x10000};
    // By now i is past the whole sequence, so C0 80, which decodes to 0 and is below 0x80, yields
    // a single U+FFFD.
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementChar;
    return cp;
}

void AppendUtf8(uint32_t cp, std::string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string ToValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const uint32_t cp = DecodeUtf8(text, i);
        // A genuine U+FFFD in the text also comes this way and is written back as the same three
        // bytes.
        if (cp == kReplacementChar)
            AppendUtf8(cp, out);
        else
            out.append(text.substr(start, i - start));
    }
    return out;
}

}  // namespace engine
