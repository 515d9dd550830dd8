/*
 * Opens one outline font face with FreeType, measures how far its characters advance in em units,
 * and draws them as 8-bit coverage at a pixel size. Advances are cached by codepoint, while
 * bitmaps are made afresh on each call. Both go through the face's one glyph slot, which the next
 * load overwrites, so a FontFace must not be used from two threads at once.
 */
#include "engine/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cstring>

namespace engine {

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int faceIndex, std::string* error) {
    std::unique_ptr<FontFace> font(new FontFace());
    if (FT_Init_FreeType(&font->library_) != 0) {
        if (error) *error = "FreeType could not start";
        font->library_ = nullptr;
        return nullptr;
    }
    if (FT_New_Face(font->library_, path.c_str(), faceIndex, &font->face_) != 0) {
        if (error) *error = "cannot open font " + path + " (face " + std::to_string(faceIndex) + ")";
        // The early return destroys `font`, and its destructor releases whichever handles are not
        // null: here the library alone.
        font->face_ = nullptr;
        return nullptr;
    }
    FT_Face f = font->face_;
    if (!FT_IS_SCALABLE(f)) {
        if (error) *error = "font " + path + " has no outlines";
        return nullptr;
    }
    const float em = static_cast<float>(f->units_per_EM);
    font->ascender_ = static_cast<float>(f->ascender) / em;
    font->descender_ = static_cast<float>(f->descender) / em;
    // Lines stay at least as tall as ascender plus descent: with height 1.0, ascender 0.9 and
    // descender -0.2 the result is 1.1.
    font->lineHeight_ = std::max(static_cast<float>(f->height) / em, font->ascender_ - font->descender_);
    return font;
}

FontFace::~FontFace() {
    // The face goes first, because closing the library also destroys the faces still open in it.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

float FontFace::AdvanceEm(uint32_t codepoint) {
    if (auto it = advances_.find(codepoint); it != advances_.end()) return it->second;
    // Half an em stands in when the glyph fails to load, and it is cached like a real advance, so
    // the load is not tried again.
    float advance = 0.5f;
    const FT_UInt index = FT_Get_Char_Index(face_, codepoint);
    // Unscaled outlines give the designer's advance, the same at every size.
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
        advance = static_cast<float>(face_->glyph->advance.x) / static_cast<float>(face_->units_per_EM);
    advances_.emplace(codepoint, advance);
    return advance;
}

bool FontFace::HasGlyph(uint32_t codepoint) const { return FT_Get_Char_Index(face_, codepoint) != 0; }

namespace {

void CopyBitmap(const FT_Bitmap& bm, int left, int top, GlyphBitmap& out) {
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = left;
    out.top = top;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // A negative pitch means the bottom row is stored first: with 10 rows, output row 0 reads
        // stored row 9.
        const unsigned char* src = bm.pitch >= 0 ? bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch
                                                 : bm.buffer + static_cast<ptrdiff_t>(out.height - 1 - y) * -bm.pitch;
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width), src,
                    static_cast<size_t>(out.width));
    }
}

}  // namespace

bool FontFace::Rasterize(uint32_t codepoint, int pixelSize, bool bold, int stroke, GlyphBitmap& out) {
    out = GlyphBitmap{};
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    const FT_UInt index = FT_Get_Char_Index(face_, codepoint);
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (bold) {
        // Mostly sideways, as a heavier pen would; the layout adds the matching advance.
        const FT_Pos strength = std::max<FT_Pos>(32, pixelSize * 64 / 16);
        // Strength is in 1/64 pixel: size 32 gives 128, two pixels sideways and one upwards. Below
        // size 8 the floor of 32 keeps half a pixel sideways.
        FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
    }
    if (stroke <= 0) {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
        CopyBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top, out);
        return true;
    }
    // Both sides of the contour, so the stroke reaches under the character's own soft edge.
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return false;
    FT_Stroker stroker = nullptr;
    bool ok = FT_Stroker_New(library_, &stroker) == 0;
    if (ok) {
        // The radius is also in 1/64 pixel and counts from the contour to each side, so stroke 2
        // passes 128 and reaches two pixels outwards.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(stroke) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        ok = FT_Glyph_Stroke(&glyph, stroker, 1) == 0 &&
             FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        FT_Stroker_Done(stroker);
    }
    if (ok) {
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        CopyBitmap(bitmap->bitmap, bitmap->left, bitmap->top, out);
    }
    // Stroking and conversion each free the glyph they replace and leave it in place on failure,
    // so one release is right either way.
    FT_Done_Glyph(glyph);
    return ok;
}

}  // namespace engine
