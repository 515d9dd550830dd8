/*
 * Checks how UIGeometry turns a UIDrawList into vertices, indices and batches. A test fills the
 * fixture's list, calls Build, then reads the result back, often by vertex position, so the order
 * in which commands are added matters. Sprites live in the static SpriteLibrary and must be
 * registered before a quad can refer to them. Most tests work on literal numbers; the last one
 * instead compares two builders, one reusing its previous frame and one building from scratch.
 */
#include "engine/render/UIGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>

#include "engine/render/Fonts.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UIFrameBuilder.h"

namespace engine {
namespace {

class UIGeometryTest : public ::testing::Test {
protected:
    // SpriteLibrary is static, so sprites left by another test would change page and layer numbers
    // here; it is cleared on both sides of each test.
    void SetUp() override { SpriteLibrary::Clear(); }
    void TearDown() override { SpriteLibrary::Clear(); }

    // Passes no command signatures; only the reuse test at the end does that. The scale turns list
    // units into pixels, and the vertices stay in list units.
    void Build(glm::vec2 scale = {1.0f, 1.0f}) { geometry.Build(list, scale); }
    // Area covered by the triangles of the whole list.
    float Area() const {
        float area = 0.0f;
        const auto& v = geometry.Vertices();
        const auto& idx = geometry.Indices();
        for (size_t i = 0; i < idx.size(); i += 3) {
            const UIVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
            // Half the cross product of two edges. The absolute value makes winding irrelevant,
            // and it also means that overlapping or folded triangles add up instead of cancelling,
            // so a matching total rules them out. Clip rectangles are not taken into account.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    static UIQuadCmd Quad(UIRect r) {
        UIQuadCmd q;
        q.rect = r;
        return q;
    }

    // Declared before geometry because geometry is constructed with it; members are built in this
    // order and destroyed in reverse.
    GlyphAtlas atlas;
    UIGeometry geometry{atlas};
    UIDrawList list;
};

// Mixes 200 quads with 40 texts, half of those outlined, to show that neither the kind of command
// nor the sprite used splits a batch while everything samples the page array.
TEST_F(UIGeometryTest, AFullScreenOfSpritesColourAndTextIsOneBatch) {
    std::vector<uint8_t> px(16 * 16 * 4, 255);
    const SpriteId a = SpriteLibrary::Register("a", 16, 16, px.data());
    const SpriteId b = SpriteLibrary::Register("b", 16, 16, px.data());
    for (int i = 0; i < 200; ++i) {
        UIQuadCmd q = Quad({static_cast<float>(i % 10) * 70, static_cast<float>(i / 10) * 60, 60, 50});
        // Id 0 means no sprite, only colour. The sprite cycles by 3 and the type by 2, so every
        // pairing of the two turns up within six quads.
        q.sprite = i % 3 == 0 ? 0 : (i % 3 == 1 ? a : b);
        q.type = i % 2 ? ImageType::Sliced : ImageType::Simple;
        q.border = 8;
        list.AddQuad(q);
        if (i % 5 == 0) {
            UITextCmd t;
            t.rect = q.rect;
            t.text = "金币" + std::to_string(i);
            t.outline = i % 10 == 0;
            list.AddText(t);
        }
    }
    Build();
    EXPECT_EQ(geometry.Batches().size(), 1u);
    EXPECT_EQ(geometry.Batches()[0].source, UIBatch::Source::Pages);
    // The one batch has to span every index, otherwise triangles would be left undrawn.
    EXPECT_EQ(geometry.Batches()[0].indexCount, geometry.Indices().size());
    // Glyph page 0 and the sprites' page are layers of the one page array.
    const auto& layers = geometry.Layers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].kind, UIPageLayer::Kind::Glyphs);
    EXPECT_EQ(layers[1].kind, UIPageLayer::Kind::Sprites);
    EXPECT_EQ(layers[1].page, static_cast<size_t>(SpriteLibrary::Get(a)->page));
}

// Five quads give four batches: the plain colour, the two raw images together, the small sprite,
// then the huge one. Pages come up twice because merging across the raw images would change what
// is drawn on top.
TEST_F(UIGeometryTest, RawImagesAndHugeSpritesBreakTheBatchInDrawOrder) {
    list.AddQuad(Quad({0, 0, 10, 10}));
    UIQuadCmd raw = Quad({10, 0, 10, 10});
    raw.texture = RenderTexture{7, 64, 64};
    list.AddQuad(raw);
    list.AddQuad(raw);
    // 17600 bytes, enough for the 1100 x 4 sprite; the 4 x 4 one reads just the start of it.
    std::vector<uint8_t> px(1100 * 4 * 4, 255);
    UIQuadCmd sprite = Quad({20, 0, 10, 10});
    sprite.sprite = SpriteLibrary::Register("s", 4, 4, px.data());
    list.AddQuad(sprite);
    UIQuadCmd huge = Quad({30, 0, 10, 10});
    // At 1100 pixels wide this sprite is drawn from a texture of its own, not from the shared
    // pages, hence the SpriteTexture source below.
    huge.sprite = SpriteLibrary::Register("huge", 1100, 4, px.data());
    list.AddQuad(huge);
    Build();
    const auto& batches = geometry.Batches();
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].source, UIBatch::Source::Pages);
    EXPECT_EQ(batches[1].source, UIBatch::Source::RenderTexture);
    EXPECT_EQ(batches[1].image, 7u);
    // Two quads of two triangles each: 2 * 6 = 12 indices.
    EXPECT_EQ(batches[1].indexCount, 12u) << "two raw images of one texture share a draw";
    EXPECT_EQ(batches[2].source, UIBatch::Source::Pages);
    EXPECT_EQ(batches[3].source, UIBatch::Source::SpriteTexture);
    EXPECT_EQ(batches[3].image, static_cast<uint32_t>(SpriteLibrary::Get(huge.sprite)->page));
    // GL draws render textures bottom-up: the top edge samples v = 1.
    EXPECT_EQ(geometry.Vertices()[4].v, 1.0f);
}

// With a border of 20 the cuts fall 20 units inside each edge: x at 100, 120, 380 and 400, y at
// 100, 120, 160 and 180. Only the middle pieces stretch.
TEST_F(UIGeometryTest, SlicedCornersKeepTheirSize) {
    UIQuadCmd q = Quad({100, 100, 300, 80});
    q.type = ImageType::Sliced;
    q.border = 20;
    list.AddQuad(q);
    Build();
    std::vector<float> xs, ys;
    for (const UIVertex& v : geometry.Vertices()) {
        xs.push_back(v.x);
        ys.push_back(v.y);
    }
    for (float x : {100.0f, 120.0f, 380.0f, 400.0f}) EXPECT_NE(std::find(xs.begin(), xs.end(), x), xs.end()) << x;
    for (float y : {100.0f, 120.0f, 160.0f, 180.0f}) EXPECT_NE(std::find(ys.begin(), ys.end(), y), ys.end()) << y;
    // The pieces must tile the rect exactly; a gap would lower the sum and an overlap would raise
    // it.
    EXPECT_NEAR(Area(), 300.0f * 80.0f, 0.01f);

    // A border wider than half the rect shrinks to fit instead of folding over.
    list.Clear();
    // Two borders of 20 need 40 units but the side is 30. Left unshrunk, the columns would be 20,
    // -10 and 20 wide, and Area would count 50 * 50 = 2500 instead of 900.
    q.rect = {0, 0, 30, 30};
    list.AddQuad(q);
    Build();
    EXPECT_NEAR(Area(), 900.0f, 0.01f);
}

TEST_F(UIGeometryTest, FilledImagesCoverTheirFraction) {
    struct Case {
        FillMethod method;
        bool fromEnd;
        float amount;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, false, 0.25f},
        {FillMethod::Horizontal, true, 0.6f},
        {FillMethod::Vertical, false, 0.3f},
        {FillMethod::Vertical, true, 0.9f},
        // Radial fills sweep an angle; on a square each eighth of a turn covers an eighth.
        {FillMethod::Radial360, false, 0.125f},
        {FillMethod::Radial360, false, 0.5f},
        {FillMethod::Radial360, true, 0.375f},
        {FillMethod::Radial360, false, 0.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + static_cast<int>(c.amount * 100));
        // The fixture's list survives from case to case, so without this the area of earlier quads
        // would be added in.
        list.Clear();
        UIQuadCmd q = Quad({0, 0, 100, 100});
        q.type = ImageType::Filled;
        q.fillMethod = c.method;
        q.fillFromEnd = c.fromEnd;
        q.fillAmount = c.amount;
        list.AddQuad(q);
        Build();
        // The tolerance is 0.2% of the square, 20 square units. An eighth of a turn, for example,
        // should cover 1250.
        EXPECT_NEAR(Area(), 10000.0f * c.amount, 10000.0f * 0.002f);
    }
    // Horizontal from the left keeps the left edge; vertical by default rises from the bottom.
    list.Clear();
    // fillMethod keeps its default here, which the check on maxX shows to be horizontal.
    UIQuadCmd h = Quad({0, 0, 100, 100});
    h.type = ImageType::Filled;
    h.fillAmount = 0.25f;
    list.AddQuad(h);
    h.fillMethod = FillMethod::Vertical;
    list.AddQuad(h);
    Build();
    float maxX = 0, minY = 1e9f;
    // Each of these fills makes one quad of four vertices, so 0 to 3 belong to the horizontal one
    // and 4 to 7 to the vertical one. y grows downwards: a quarter risen from the bottom has its
    // top at 100 - 25 = 75.
    for (size_t i = 0; i < 4; ++i) maxX = std::max(maxX, geometry.Vertices()[i].x);
    for (size_t i = 4; i < 8; ++i) minY = std::min(minY, geometry.Vertices()[i].y);
    EXPECT_FLOAT_EQ(maxX, 25.0f);
    EXPECT_FLOAT_EQ(minY, 75.0f);
    // Nothing for an empty fill or a clear colour.
    list.Clear();
    h.fillAmount = 0.0f;
    list.AddQuad(h);
    UIQuadCmd clear = Quad({0, 0, 10, 10});
    clear.color.a = 0.0f;
    list.AddQuad(clear);
    Build();
    // Neither quad may leave indices behind, so nothing invisible is sent to be drawn.
    EXPECT_TRUE(geometry.Indices().empty());
}

TEST_F(UIGeometryTest, RotationClipAndPremultipliedColour) {
    UIQuadCmd q = Quad({0, 0, 20, 10});
    q.rotation = 90.0f;  // counter-clockwise on screen
    q.color = {1.0f, 0.5f, 0.0f, 0.5f};
    q.clip = {5, 5, 50, 60};
    list.AddQuad(q);
    Build();
    const UIVertex& topLeft = geometry.Vertices()[0];
    // (0,0) is 10 left and 5 above the centre (10,5); a quarter turn puts it 10 below, 5 left.
    EXPECT_NEAR(topLeft.x, 5.0f, 1e-4f);
    EXPECT_NEAR(topLeft.y, 15.0f, 1e-4f);
    // Colour is multiplied by alpha before it becomes a byte: 1.0 * 0.5 * 255 = 127.5 rounds to
    // 128, and green is 0.5 * 0.5 * 255 = 63.75, so 64. Alpha itself is not multiplied again.
    EXPECT_EQ(topLeft.color[0], 128);
    EXPECT_EQ(topLeft.color[1], 64);
    EXPECT_EQ(topLeft.color[3], 128);
    // The command gives its clip as position and size, the vertex holds the far edges: 5 + 50 = 55
    // and 5 + 60 = 65. The clip does not turn with the quad.
    EXPECT_EQ(topLeft.clip[2], 55.0f);
    EXPECT_EQ(topLeft.clip[3], 65.0f);
    // No sprite: the white block of glyph page 0.
    EXPECT_EQ(topLeft.layer, 0.0f);
    EXPECT_LT(topLeft.u * GlyphAtlas::kPageSize, GlyphAtlas::kWhiteSize);
}

TEST_F(UIGeometryTest, TextGlyphsSnapToPixelsAndStrokedOutlinesComeFirst) {
    if (!Fonts::Default()) GTEST_SKIP() << "no font";
    UITextCmd t;
    // Fractional on purpose: at scale 2 the left edge is at pixel 20.6, so glyphs placed without
    // snapping would fail the checks below.
    t.rect = {10.3f, 20.7f, 300, 60};
    t.text = "英雄";
    t.fontSize = 30;
    t.outline = true;
    t.outlineColor = {0, 0, 0, 1};
    t.color = {1, 1, 1, 1};
    list.AddText(t);
    Build({2.0f, 2.0f});
    const auto& v = geometry.Vertices();
    // Vertices 0 to 7 are the outlines of both glyphs and 8 to 15 their fills. Were each glyph
    // finished in turn, the second outline could cover the first character.
    ASSERT_EQ(v.size(), 2u * 2u * 4u);  // two glyphs, each an outline quad and a fill quad
    EXPECT_EQ(v[0].color[0], 0) << "outlines first";
    EXPECT_EQ(v[4].color[0], 0);
    EXPECT_EQ(v[8].color[0], 255) << "then the characters";
    EXPECT_LT(v[0].x, v[8].x) << "the stroke reaches beyond the character";
    for (const UIVertex& vert : v) {
        // Positions are in list units, so half units are allowed at scale 2; it is the product
        // with the scale that has to be whole.
        EXPECT_FLOAT_EQ(vert.x * 2.0f, std::round(vert.x * 2.0f));
        EXPECT_FLOAT_EQ(vert.y * 2.0f, std::round(vert.y * 2.0f));
    }
    EXPECT_EQ(geometry.Batches().size(), 1u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(UIGeometryTest, AMirroredSpriteTakesItsTextureRightToLeft) {
    std::vector<uint8_t> px(32 * 16 * 4, 255);
    UIQuadCmd q = Quad({10, 20, 32, 16});
    q.sprite = SpriteLibrary::Register("tip", 32, 16, px.data());
    list.AddQuad(q);
    q.mirrorX = true;
    list.AddQuad(q);
    Build();
    const auto& v = geometry.Vertices();
    ASSERT_EQ(v.size(), 8u);
    // The same corners; the left ones sample where the plain quad's right ones do, rows kept.
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(v[corner].x, v[4 + corner].x);
        EXPECT_EQ(v[corner].y, v[4 + corner].y);
        EXPECT_EQ(v[corner].v, v[4 + corner].v);
    }
    EXPECT_EQ(v[4].u, v[1].u);  // top left mirrored = top right plain
    EXPECT_EQ(v[5].u, v[0].u);
    // Without this, the two swaps above would also hold for a quad whose u is the same everywhere.
    EXPECT_LT(v[0].u, v[1].u);
}

// Filtering is wanted when sprite pixels do not land one to one on screen pixels, so it depends on
// the rect times the scale, not on the rect alone.
TEST_F(UIGeometryTest, OnlySpritesDrawnScaledOrTurnedAskForFiltering) {
    std::vector<uint8_t> px(32 * 16 * 4, 255);
    const SpriteId icon = SpriteLibrary::Register("icon", 32, 16, px.data());
    // The last argument, 6, is the border size at which the corners are drawn 1:1. A quad border
    // of 12 doubles them and needs filtering.
    const SpriteId panel = SpriteLibrary::Register("panel", 32, 16, px.data(), 6.0f);
    struct Case {
        SpriteId sprite;
        UIRect rect;
        ImageType type;
        float border, rotation;
        glm::vec2 scale;
        bool smooth;
    };
    const Case cases[] = {
        {icon, {0, 0, 32, 16}, ImageType::Simple, 0, 0, {1, 1}, false},
        {icon, {0, 0, 16, 8}, ImageType::Simple, 0, 0, {2, 2}, false},  // half the canvas, twice the pixels
        {icon, {0, 0, 64, 16}, ImageType::Simple, 0, 0, {1, 1}, true},
        {icon, {0, 0, 32, 16}, ImageType::Simple, 0, 15, {1, 1}, true},
        {icon, {0, 0, 32, 16}, ImageType::Filled, 0, 0, {1, 1}, false},
        {panel, {0, 0, 300, 90}, ImageType::Sliced, 6, 0, {1, 1}, false},  // stretched, corners 1:1
        {panel, {0, 0, 300, 90}, ImageType::Sliced, 12, 0, {1, 1}, true},
        {0, {0, 0, 300, 90}, ImageType::Simple, 0, 33, {1.3f, 1.3f}, false},  // plain colour
    };
    for (const Case& c : cases) {
        list.Clear();
        UIQuadCmd q = Quad(c.rect);
        q.sprite = c.sprite;
        q.type = c.type;
        q.border = c.border;
        q.rotation = c.rotation;
        // Matters to the Filled case: cutting a sprite in half leaves its pixels at their own
        // size, so it stays unfiltered.
        q.fillAmount = 0.5f;
        list.AddQuad(q);
        Build(c.scale);
        ASSERT_EQ(geometry.Batches().size(), 1u);
        EXPECT_EQ(geometry.Batches()[0].smooth, c.smooth) << c.rect.w << " x " << c.rect.h << " turned " << c.rotation;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Reused triangles must be the ones a fresh build makes: every change a frame can bring, built
// once reusing the frame before and once from scratch (each on its own atlas that saw the same
// lists), compared vertex for vertex.
TEST_F(UIGeometryTest, ReusedCommandsMakeWhatAFreshBuildMakes) {
    std::vector<uint8_t> px(32 * 32 * 4, 255);
    const SpriteId icon = SpriteLibrary::Register("icon", 32, 32, px.data());
    const SpriteId other = SpriteLibrary::Register("other", 32, 32, px.data(), 8.0f);
    std::vector<uint8_t> wide(1100 * 4 * 4, 200);
    const SpriteId huge = SpriteLibrary::Register("huge", 1100, 4, wide.data());
    // The cases below address these commands by index: 0 panel, 1 bar, 2 first label, 3 preview, 4
    // big, 5 turned, 6 second label. Changing the order here changes what each case tests.
    const auto base = [&] {
        UIDrawList l;
        UIQuadCmd panel = Quad({0, 0, 300, 200});
        panel.sprite = other;
        panel.type = ImageType::Sliced;
        panel.border = 8;
        l.AddQuad(panel);
        UIQuadCmd bar = Quad({10, 10, 200, 20});
        bar.type = ImageType::Filled;
        bar.fillAmount = 0.4f;
        bar.sprite = icon;
        l.AddQuad(bar);
        UITextCmd label;
        label.rect = {10, 40, 280, 40};
        label.text = "金币 <color=#ffcc00>120</color>";
        label.outline = true;
        l.AddText(label);
        UIQuadCmd preview = Quad({10, 90, 64, 64});
        preview.texture = RenderTexture{7, 64, 64};
        l.AddQuad(preview);
        UIQuadCmd big = Quad({80, 90, 100, 4});
        big.sprite = huge;
        l.AddQuad(big);
        UIQuadCmd turned = Quad({200, 90, 32, 32});
        turned.sprite = icon;
        turned.rotation = 30;
        l.AddQuad(turned);
        label.text = "英雄";
        label.rect.y = 160;
        l.AddText(label);
        return l;
    };
    struct Case {
        const char* change;
        std::function<void(UIDrawList&)> apply;
        glm::vec2 scale{1.0f};
    };
    // Takes a copy of the commands, lets f change, add or remove some, then refills the list in
    // the resulting order.
    const auto edit = [](UIDrawList& l, const std::function<void(std::vector<UIDrawCmd>&)>& f) {
        std::vector<UIDrawCmd> cmds = l.Commands();
        f(cmds);
        l.Clear();
        for (const UIDrawCmd& c : cmds) c.kind == UIDrawCmd::Kind::Quad ? l.AddQuad(c.quad) : l.AddText(c.text);
    };
    const Case cases[] = {
        {"nothing", [](UIDrawList&) {}},
        {"a text", [&](UIDrawList& l) { edit(l, [](auto& c) { c[2].text.text = "金币 121"; }); }},
        {"a colour", [&](UIDrawList& l) { edit(l, [](auto& c) {
                                              c[0].quad.color = {1, 0, 0, 0.5f};
                                          }); }},
        {"a fill", [&](UIDrawList& l) { edit(l, [](auto& c) { c[1].quad.fillAmount = 0.7f; }); }},
        {"a sprite swap", [&](UIDrawList& l) { edit(l, [&](auto& c) { c[5].quad.sprite = other; }); }},
        {"a scroll",
         [&](UIDrawList& l) {
             edit(l, [](auto& c) {
                 for (UIDrawCmd& d : c) (d.kind == UIDrawCmd::Kind::Quad ? d.quad.rect.y : d.text.rect.y) -= 13;
             });
         }},
        {"a command gone", [&](UIDrawList& l) { edit(l, [](auto& c) { c.erase(c.begin() + 3); }); }},
        {"a command come",
         [&](UIDrawList& l) {
             edit(l, [](auto& c) {
                 // Makes nine commands out of seven: the preview is now at 1 as well, the old 1 to
                 // 6 move to 2 to 7, and a second panel ends the list. Reuse therefore has to cope
                 // with shifted positions and duplicates.
                 UIDrawCmd copy = c[3];
                 c.insert(c.begin() + 1, copy);
                 c.push_back(c[0]);
             });
         }},
        {"the order", [&](UIDrawList& l) { edit(l, [](auto& c) { std::swap(c[3], c[4]); }); }},
        {"the scale", [](UIDrawList&) {}, {2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        GlyphAtlas reusingAtlas, freshAtlas;
        UIGeometry reusing(reusingAtlas), fresh(freshAtlas);
        UIDrawList before = base(), after = base();
        c.apply(after);
        const auto signatures = [](const UIDrawList& l) {
            std::vector<uint64_t> s;
            // One signature per command, in list order. It is computed from the command alone, so
            // in the scale case both frames carry equal signatures and the builder has to notice
            // the new scale by itself.
            for (const UIDrawCmd& cmd : l.Commands()) s.push_back(CommandSignature(cmd));
            return s;
        };
        reusing.Build(before, {1.0f, 1.0f}, signatures(before));
        // Its output is not looked at; it puts the same glyphs into this atlas in the same order,
        // so that texture coordinates can match later.
        fresh.Build(before, {1.0f, 1.0f});
        reusing.Build(after, c.scale, signatures(after));
        fresh.Build(after, c.scale);
        SCOPED_TRACE(c.change);
        // Has to stop the test on a mismatch, since the memcmp below reads as many bytes as the
        // fresh build has.
        ASSERT_EQ(reusing.Vertices().size(), fresh.Vertices().size());
        EXPECT_EQ(0, std::memcmp(reusing.Vertices().data(), fresh.Vertices().data(),
                                 fresh.Vertices().size() * sizeof(UIVertex)));
        // Equal vertices are not enough: reused commands may have moved, so their indices and the
        // per-command ends must have moved with them.
        EXPECT_EQ(reusing.Indices(), fresh.Indices());
        EXPECT_EQ(reusing.CommandEnds(), fresh.CommandEnds());
        EXPECT_EQ(reusing.CommandIndexEnds(), fresh.CommandIndexEnds());
        ASSERT_EQ(reusing.Batches().size(), fresh.Batches().size());
        for (size_t b = 0; b < fresh.Batches().size(); ++b) {
            const UIBatch &x = reusing.Batches()[b], &y = fresh.Batches()[b];
            EXPECT_EQ(std::tie(x.source, x.image, x.smooth, x.firstIndex, x.indexCount),
                      std::tie(y.source, y.image, y.smooth, y.firstIndex, y.indexCount))
                << "batch " << b;
        }
    }
}

}  // namespace
}  // namespace engine
