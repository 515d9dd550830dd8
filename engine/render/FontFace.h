#pragma once
// One font face opened through FreeType. Layout reads unhinted advances in em units (so every size
// scales linearly and measuring never depends on the screen); the glyph atlas reads rasterised
// bitmaps at pixel sizes. Needs no GL context: the UI toolkit measures text headless with it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// A rasterised glyph: 8-bit coverage, rows top first; left/top place it from the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels from the pen to the bitmap's left edge
    int top = 0;   // pixels from the baseline up to the bitmap's top row
    std::vector<uint8_t> pixels;
};

class FontFace {
public:
    // Opens face `faceIndex` of a font file (a .ttc holds several); null with `error` set on failure.
    static std::unique_ptr<FontFace> Open(const std::string& path, int faceIndex, std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Horizontal advance in em (multiply by the font size), cached per character.
    float AdvanceEm(uint32_t codepoint);
    float AscenderEm() const { return ascender_; }
    float DescenderEm() const { return descender_; }  // below the baseline, negative
    float LineHeightEm() const { return lineHeight_; }
    bool HasGlyph(uint32_t codepoint) const;

    // Rasterises a character at a pixel size (bold: emboldened outline). With stroke > 0 it is the
    // character's outline stroked that many pixels wide instead, for outlined text drawn under
    // the character itself. False when FreeType fails.
    bool Rasterize(uint32_t codepoint, int pixelSize, bool bold, int stroke, GlyphBitmap& out);

private:
    FontFace() = default;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
    std::unordered_map<uint32_t, float> advances_;
};

}  // namespace engine
