// The screen's change tracking: which rectangles a frame draws again.
#include "engine/render/DirtyTiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr int kW = 375, kH = 667;
constexpr int T = DirtyTiles::kTile;

// Every pixel of `r` lies in one of `rects`.
bool Covered(const std::vector<PixelRect>& rects, const PixelRect& r) {
    // Edges x1 and y1 are exclusive, so an empty `r` counts as covered.
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            bool in = false;
            for (const PixelRect& c : rects) in = in || (x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1);
            if (!in) return false;
        }
    return true;
}

// Overlapping rectangles count twice, so the sum is never below the number of pixels drawn again.
long Area(const std::vector<PixelRect>& rects) {
    long a = 0;
    for (const PixelRect& r : rects) a += r.Area();
    return a;
}

// `look` stands for everything that shows, place included: `moved` is given 11 where `a` has 1.
struct Thing {
    PixelRect at;
    uint64_t look;
};

// Draws `before` and then `after` as two frames; the second frame's rectangles.
std::vector<PixelRect> Between(const std::vector<Thing>& before, const std::vector<Thing>& after) {
    DirtyTiles tiles;
    tiles.Begin(kW, kH);
    for (const Thing& t : before) tiles.Add(t.at, t.look);
    // A new tracker answers its first frame with the whole screen, so this result is dropped and
    // the frame only serves as the base for the second.
    tiles.Finish(false);
    tiles.Begin(kW, kH);
    for (const Thing& t : after) tiles.Add(t.at, t.look);
    return tiles.Finish(false);
}

TEST(DirtyTiles, TheChangedTilesAndNoMore) {
    const PixelRect a{10, 10, 40, 40}, b{200, 300, 230, 330}, moved{14, 10, 44, 40};
    struct Case {
        const char* what;
        std::vector<Thing> before, after;
        std::vector<PixelRect> mustCover;  // changed pixels
        // A thing no larger than a tile touches at most two tiles each way, hence the 4 * T * T
        // allowed below.
        long maxArea;                      // what may be drawn again at most
    };
    // The swap keeps both signatures and only reverses their order, so the order of adding has to
    // count as well; the pixels that change are the overlap, x 14 to 40. The off-screen thing
    // reaches no tile and must cost nothing.
    const std::vector<Case> cases = {
        {"nothing changed", {{a, 1}, {b, 2}}, {{a, 1}, {b, 2}}, {}, 0},
        {"one thing looks different", {{a, 1}, {b, 2}}, {{a, 1}, {b, 3}}, {b}, 4L * T * T},
        {"one thing moved: where it was and where it is",
         {{a, 1}, {b, 2}},
         {{moved, 11}, {b, 2}},  // a signature holds the place too
         {a, moved},
         4L * T * T},
        {"a thing appeared", {{a, 1}}, {{a, 1}, {b, 2}}, {b}, 4L * T * T},
        {"a thing went", {{a, 1}, {b, 2}}, {{a, 1}}, {b}, 4L * T * T},
        {"two overlapping things swapped their order",
         {{a, 1}, {moved, 11}},
         {{moved, 11}, {a, 1}},
         {PixelRect{14, 10, 40, 40}},
         4L * T * T},
        {"off the screen, nothing shows", {{a, 1}}, {{a, 1}, {PixelRect{-100, -100, -50, -50}, 9}}, {}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<PixelRect> rects = Between(c.before, c.after);
        for (const PixelRect& r : c.mustCover) EXPECT_TRUE(Covered(rects, r)) << c.what;
        EXPECT_LE(Area(rects), c.maxArea) << c.what;
        EXPECT_LE(rects.size(), static_cast<size_t>(DirtyTiles::kMaxRects)) << c.what;
    }
}

// Under an opaque panel, what moves behind it leaves the tiles the panel hides whole alone.
TEST(DirtyTiles, WhatMovesBehindACoverChangesOnlyTheTilesItShows) {
    // Only a tile the panel fills entirely counts as hidden: column 2 lacks its first 5 pixels and
    // row 8 its last 3, so both are left out.
    const PixelRect panel{2 * T + 5, 3 * T, 7 * T, 9 * T - 3};  // hides columns 3..6, rows 3..7
    // The panel is drawn at place 3; the thing at `place`.
    const auto frames = [&](const PixelRect& before, const PixelRect& after, bool covered, int place = -1) {
        // One tracker serves both frames; the second pass overwrites `rects`, leaving the answer
        // for the move alone.
        DirtyTiles tiles;
        std::vector<PixelRect> rects;
        for (const PixelRect& at : {before, after}) {
            tiles.Begin(kW, kH);
            if (covered) tiles.SetCovers({panel}, {3});
            // The signature is made from the corner, so a thing that moves gets a new one, while
            // the panel keeps 5 and causes no change itself.
            tiles.AddBehind(at, static_cast<uint64_t>(at.x0) * 977 + static_cast<uint64_t>(at.y0), place);
            tiles.Add(panel, 5);
            rects = tiles.Finish(false);
        }
        return rects;
    };
    const PixelRect inside{3 * T + 2, 4 * T, 4 * T + 9, 5 * T}, insideMoved{4 * T, 5 * T, 5 * T + 1, 6 * T - 1};
    const PixelRect halfOut{T, 4 * T, 3 * T + 4, 5 * T};  // columns 1..3
    EXPECT_TRUE(frames(inside, insideMoved, true).empty()) << "wholly behind: nothing to draw";
    EXPECT_FALSE(frames(inside, insideMoved, false).empty()) << "without the cover it is drawn";
    EXPECT_TRUE(frames(inside, insideMoved, true, 2).empty()) << "UI drawn before the panel is hidden too";
    EXPECT_FALSE(frames(inside, insideMoved, true, 4).empty()) << "UI drawn over the panel shows";
    // Column 2 is only partly hidden, so it is drawn along with column 1, while the change in
    // column 3 is ignored.
    const std::vector<PixelRect> out = frames(inside, halfOut, true);
    EXPECT_TRUE(Covered(out, PixelRect{T, 4 * T, 3 * T, 5 * T})) << "the tiles it shows in are drawn";
    EXPECT_FALSE(Covered(out, PixelRect{3 * T, 4 * T, 4 * T, 5 * T})) << "the hidden tiles are not";
}

TEST(DirtyTiles, ScatteredChangesBecomeAFewRectanglesThatCoverThemAll) {
    std::vector<Thing> before, after;
    std::vector<PixelRect> changed;
    for (int i = 0; i < 9; ++i) {
        // Nine 15-pixel squares on a 3 by 3 grid: i = 5 gives column 2, row 1, so x 245 to 260 and
        // y 225 to 240.
        const PixelRect r{(i % 3) * 120 + 5, (i / 3) * 220 + 5, (i % 3) * 120 + 20, (i / 3) * 220 + 20};
        before.push_back({r, 1});
        after.push_back({r, 2});
        changed.push_back(r);
    }
    const std::vector<PixelRect> rects = Between(before, after);
    ASSERT_FALSE(rects.empty());
    EXPECT_LE(rects.size(), static_cast<size_t>(DirtyTiles::kMaxRects));
    for (const PixelRect& r : changed) EXPECT_TRUE(Covered(rects, r));
}

TEST(DirtyTiles, TheWholeScreenWhenAskedWhenTheSizeChangesOrMostOfItChanged) {
    const PixelRect whole{0, 0, kW, kH};
    DirtyTiles tiles;
    tiles.Begin(kW, kH);
    EXPECT_EQ(tiles.Finish(false), std::vector<PixelRect>{whole}) << "the first frame";
    tiles.Begin(kW, kH);
    EXPECT_TRUE(tiles.Finish(false).empty());
    tiles.Begin(kW, kH);
    EXPECT_EQ(tiles.Finish(true), std::vector<PixelRect>{whole}) << "asked for";
    tiles.Begin(kW + 1, kH);
    EXPECT_EQ(tiles.Finish(false), (std::vector<PixelRect>{{0, 0, kW + 1, kH}})) << "another size";
    tiles.Begin(kW, kH);
    tiles.Finish(false);
    tiles.Begin(kW, kH);
    // 667 * 3 / 4 is 500 in whole numbers, so 500 of 667 rows change, and the answer is the full
    // screen rather than that band.
    tiles.Add({0, 0, kW, kH * 3 / 4}, 5);
    EXPECT_EQ(tiles.Finish(false), std::vector<PixelRect>{whole}) << "three quarters changed";
    tiles.Forget();
    tiles.Begin(kW, kH);
    // The same content as the frame before would otherwise give no rectangles, so the full screen
    // here comes from Forget.
    tiles.Add({0, 0, kW, kH * 3 / 4}, 5);
    EXPECT_EQ(tiles.Finish(false), std::vector<PixelRect>{whole}) << "forgotten";
}

// A flat band that grows changes only the tiles its moving edge crosses.
TEST(DirtyTiles, AGrowingFlatBandChangesItsEdgeOnly) {
    DirtyTiles tiles;
    tiles.Begin(kW, kH);
    tiles.AddFlat(0, 0, kW, 300.5f, 7);
    tiles.Finish(false);
    tiles.Begin(kW, kH);
    tiles.AddFlat(0, 0, kW, 301.25f, 7);
    const std::vector<PixelRect> rects = tiles.Finish(false);
    // The edge moves from 300.5 to 301.25: row 300 goes from half to fully covered and row 301
    // from empty to a quarter. These two may fall in different tile rows, hence the two tile rows
    // allowed.
    EXPECT_TRUE(Covered(rects, {0, 300, kW, 302}));
    EXPECT_LE(Area(rects), static_cast<long>(kW) * 2 * T);
    tiles.Begin(kW, kH);
    tiles.AddFlat(0, 0, kW, 301.25f, 8);  // another colour: all of it
    EXPECT_TRUE(Covered(tiles.Finish(false), {0, 0, kW, 302}));
}

}  // namespace
}  // namespace engine
