/*
 * Caches glyphs by codepoint, size, boldness and stroke, packing each new bitmap into the newest
 * page. A miss in Get rasterises, packs, copies and widens that page's dirty rows; whoever uploads
 * them then calls MarkClean. A change of font generation drops all pages and glyphs at the next
 * Get.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FontFace.h"
#include "engine/render/Fonts.h"

namespace engine {
namespace {
constexpr int kPadding = 1;  // empty texels around each glyph so filtering never reads a neighbour
constexpr size_t kWarnPages = 8;
}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) { Reset(); }

// Always ends with one page, so Get can rely on pages_.back() and packers_.back().
void GlyphAtlas::Reset() {
    glyphs_.clear();
    pages_.clear();
    packers_.clear();
    fontGeneration_ = Fonts::Generation();
    AddPage();
}

void GlyphAtlas::AddPage() {
    GlyphPage page;
    page.pixels.assign(static_cast<size_t>(pageSize_) * static_cast<size_t>(pageSize_), 0);
    const bool first = pages_.empty();
    if (first)
        for (int y = 0; y < kWhiteSize; ++y)
            std::memset(page.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(pageSize_), 255, kWhiteSize);
    page.dirtyBegin = 0;
    page.dirtyEnd = pageSize_;
    pages_.push_back(std::move(page));
    packers_.emplace_back(pageSize_, pageSize_);
    int x, y;
    // Reserves the white block before any glyph can be packed over it.
    if (first) packers_.back().Insert(kWhiteSize + kPadding, kWhiteSize + kPadding, x, y);
    if (pages_.size() == kWarnPages)
        Log::Warning("glyph atlas: " + std::to_string(kWarnPages) + " pages; texts use unusually many sizes");
}

void GlyphAtlas::MarkClean(size_t index) {
    pages_[index].dirtyBegin = 0;
    pages_[index].dirtyEnd = 0;
}

void GlyphAtlas::MarkAllDirty(size_t index) {
    pages_[index].dirtyBegin = 0;
    pages_[index].dirtyEnd = pageSize_;
}

const AtlasGlyph& GlyphAtlas::Get(uint32_t codepoint, int pixelSize, bool bold, int stroke) {
    if (fontGeneration_ != Fonts::Generation()) Reset();
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    stroke = std::clamp(stroke, 0, kMaxStroke);
    // Clamping first keeps the fields apart: bit 0 bold, bits 1-6 stroke (at most 32), bits 7-15
    // size (at most 256), codepoint above. 'A' at size 20, stroke 2, bold is 65 * 65536 + 2560 + 4
    // + 1 = 4262405.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | (static_cast<uint64_t>(pixelSize) << 7) |
                         (static_cast<uint64_t>(stroke) << 1) | (bold ? 1u : 0u);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    AtlasGlyph glyph;
    GlyphBitmap bitmap;
    FontFace* face = Fonts::Default();
    if (face && face->Rasterize(codepoint, pixelSize, bold, stroke, bitmap) && bitmap.width > 0 && bitmap.height > 0 &&
        bitmap.width + kPadding <= pageSize_ && bitmap.height + kPadding <= pageSize_) {
        int x = 0, y = 0;
        // Only the newest page is tried; space left in older ones is not revisited. The padding is
        // reserved but not copied, so it stays zero.
        if (!packers_.back().Insert(bitmap.width + kPadding, bitmap.height + kPadding, x, y)) {
            AddPage();
            packers_.back().Insert(bitmap.width + kPadding, bitmap.height + kPadding, x, y);
        }
        glyph.page = static_cast<int>(pages_.size() - 1);
        glyph.x = x;
        glyph.y = y;
        glyph.width = bitmap.width;
        glyph.height = bitmap.height;
        GlyphPage& page = pages_.back();
        for (int row = 0; row < bitmap.height; ++row)
            std::memcpy(page.pixels.data() + static_cast<size_t>(y + row) * static_cast<size_t>(pageSize_) +
                            static_cast<size_t>(x),
                        bitmap.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(bitmap.width),
                        static_cast<size_t>(bitmap.width));
        // An empty range is replaced, not merged: after MarkClean a 20-row glyph at y 500 marks
        // 500-520, where merging with 0 would mark 0-520.
        if (page.dirtyBegin >= page.dirtyEnd) {
            page.dirtyBegin = y;
            page.dirtyEnd = y + bitmap.height;
        } else {
            page.dirtyBegin = std::min(page.dirtyBegin, y);
            page.dirtyEnd = std::max(page.dirtyEnd, y + bitmap.height);
        }
    }
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    // Failed and empty glyphs are cached too, with width 0, so they are not rasterised again. The
    // reference survives later insertions but not a Reset.
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
