/*
 * Checks the glyph atlas with glyphs rasterised from the default font, so without one the tests
 * are skipped. The first follows one glyph through Get, its page's pixels and dirty rows,
 * MarkClean and a repeated Get, then varies weight, size and stroke. The second fills small pages
 * and compares the glyph rectangles pairwise.
 */
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/render/Fonts.h"

namespace engine {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Fonts::Default()) GTEST_SKIP() << "no font at " << Fonts::Path();
    }
};

TEST_F(GlyphAtlasTest, RasterisesOnceAndMarksTheRowsToUpload) {
    GlyphAtlas atlas;
    const AtlasGlyph& a = atlas.Get(U'英', 32, false);
    ASSERT_GT(a.width, 10);
    ASSERT_GT(a.height, 10);
    const GlyphPage& page = atlas.Page(0);
    EXPECT_LE(page.dirtyBegin, a.y);
    EXPECT_GE(page.dirtyEnd, a.y + a.height);
    int ink = 0;
    for (int y = a.y; y < a.y + a.height; ++y)
        for (int x = a.x; x < a.x + a.width; ++x)
            ink += page.pixels[static_cast<size_t>(y) * atlas.PageSize() + x] > 128;
    EXPECT_GT(ink, 50);

    // Empties the dirty range first, so that a non-zero dirtyEnd after the repeated Get could only
    // come from that call.
    atlas.MarkClean(0);
    const size_t count = atlas.GlyphCount();
    const AtlasGlyph& again = atlas.Get(U'英', 32, false);
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(atlas.GlyphCount(), count);
    EXPECT_EQ(atlas.Page(0).dirtyEnd, 0) << "a cached glyph needs no upload";

    // The reference a is still read after these three insertions, so Get's references must outlive
    // later additions.
    const AtlasGlyph& bold = atlas.Get(U'英', 32, true);
    const AtlasGlyph& bigger = atlas.Get(U'英', 48, false);
    const AtlasGlyph& stroked = atlas.Get(U'英', 32, false, 2);
    EXPECT_EQ(atlas.GlyphCount(), count + 3);
    EXPECT_GT(bold.width, a.width);
    EXPECT_GT(bigger.height, a.height);
    EXPECT_GE(stroked.width, a.width + 3) << "the stroke adds about its width on each side";
    EXPECT_GE(stroked.left, a.left - 3);
    EXPECT_LT(stroked.left, a.left);
    EXPECT_EQ(atlas.Get(U' ', 32, false).width, 0) << "a space has no bitmap";
}

TEST_F(GlyphAtlasTest, FullPagesSpillIntoNewOnesWithoutOverlap) {
    GlyphAtlas atlas(128);
    std::vector<AtlasGlyph> glyphs;
    // At roughly 30 by 30 pixels each, a 128-pixel page holds about 4 x 4 = 16 glyphs, so 40 need
    // several.
    for (char32_t c = U'一'; c < U'一' + 40; ++c) glyphs.push_back(atlas.Get(c, 30, false));
    EXPECT_GT(atlas.PageCount(), 1u);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const AtlasGlyph &a = glyphs[i], &b = glyphs[j];
            if (a.page != b.page || a.width == 0 || b.width == 0) continue;
            // A gap along one axis is enough, and touching edges pass: x 0 with width 10 clears a
            // neighbour at x 10.
            const bool apart =
                a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace engine
