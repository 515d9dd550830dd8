#pragma once
// The font's glyphs packed into 8-bit coverage pages, each rasterised on first use at the pixel
// size it is drawn at. Pages remember which rows changed since the GPU last took them, so a new
// Chinese character costs one small upload. The GL renderer owns one; it needs no GL itself.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasPacker.h"

namespace engine {

// Where a glyph's bitmap lies; width 0 for glyphs with no pixels (or no font).
struct AtlasGlyph {
    int page = 0;
    int x = 0, y = 0;
    int width = 0, height = 0;
    int left = 0, top = 0;  // bitmap placement from the pen on the baseline, pixels
};

struct GlyphPage {
    std::vector<uint8_t> pixels;  // size x size, rows top first
    int dirtyBegin = 0;           // rows [dirtyBegin, dirtyEnd) changed since MarkClean
    int dirtyEnd = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Page 0 starts with a full-coverage block at (0,0): untextured UI quads sample it.
    static constexpr int kWhiteSize = 4;
    static constexpr int kMaxPixelSize = 256;

    explicit GlyphAtlas(int pageSize = kPageSize);

    static constexpr int kMaxStroke = 32;

    // The glyph at a pixel size; stroke > 0 gives its outline stroked that many pixels wide.
    const AtlasGlyph& Get(uint32_t codepoint, int pixelSize, bool bold, int stroke = 0);
    int PageSize() const { return pageSize_; }
    size_t PageCount() const { return pages_.size(); }
    const GlyphPage& Page(size_t index) const { return pages_[index]; }
    void MarkClean(size_t index);
    // The whole page needs uploading again (the GPU copy was lost or reallocated).
    void MarkAllDirty(size_t index);
    size_t GlyphCount() const { return glyphs_.size(); }

private:
    void Reset();
    void AddPage();

    int pageSize_;
    uint32_t fontGeneration_ = 0;
    std::vector<GlyphPage> pages_;
    std::vector<AtlasPacker> packers_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace engine
