/*
 * Builds small UI trees from JSON, flattens them into a draw list and checks the resulting
 * commands. A command's index is its painting order, so the tests address commands by position
 * once the count has been asserted. Sprite ids sit in a static table that the tests fill before
 * drawing and clear right after. The last test looks at the pixels of the built-in sprites
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/SpotlightImage.h"
#include "engine/ui/SpriteIds.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestWorld.h"

namespace engine::ui {
namespace {

using testing::UITestWorld;

// The list shows the tree as it is at the time of the call; no frame is run, so a test that needs
// one has to run it first.
UIDrawList Draw(UITestWorld& world) {
    UIDrawList list;
    BuildDrawList(world.scene, list);
    return list;
}

TEST(DrawListTest, ParentsComeBeforeChildrenSiblingsInOrderAndGroupsFadeTheirSubtree) {
    UITestWorld world;
    world.Build(R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
        {"name":"Panel","components":[{"type":"RectTransform","size":[400,400]},{"type":"CanvasGroup","alpha":0.5},
            {"type":"Image","sprite":"UI/Sprite/Panel","imageType":"sliced","color":"#ff0000"}],"children":[
            {"name":"A","components":[{"type":"RectTransform","size":[100,100]},{"type":"Image","color":"#00ff00"}]},
            {"name":"Hidden","active":false,"components":[{"type":"RectTransform"},{"type":"Image"}]},
            {"name":"B","components":[{"type":"RectTransform","size":[300,60]},
                {"type":"Text","text":"金币","fontSize":32,"bold":true}]}]},
        {"name":"Top","components":[{"type":"RectTransform","size":[10,10]},{"type":"Image","color":"#0000ff"}]}]})");
    UIDrawList list = Draw(world);
    // Panel, A, B and Top draw one command each. The canvas root and the inactive node add none.
    ASSERT_EQ(list.Commands().size(), 4u);
    const auto& c = list.Commands();
    EXPECT_EQ(c[0].kind, UIDrawCmd::Kind::Quad);
    // The colour's own alpha of 1 is multiplied by the group's 0.5. A and B below the panel are
    // faded the same way, while Top lies outside the group and keeps 1.
    EXPECT_EQ(c[0].quad.color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(c[0].quad.type, ImageType::Sliced);
    // The JSON gives no border; it comes from the sprite's own data.
    EXPECT_EQ(c[0].quad.border, SpriteSource::Find("UI/Sprite/Panel")->border);
    EXPECT_EQ(c[1].quad.color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(c[2].kind, UIDrawCmd::Kind::Text);
    EXPECT_EQ(c[2].text.text, "金币");
    EXPECT_TRUE(c[2].text.bold);
    EXPECT_FLOAT_EQ(c[2].text.color.a, 0.5f);
    EXPECT_FLOAT_EQ(c[2].text.rect.w, 300.0f);
    EXPECT_EQ(c[3].quad.color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(list.canvasSize, glm::vec2(750, 1334));
}

TEST(DrawListTest, RootCanvasesDrawBySortOrderAndSpritesMapToRendererIds) {
    UITestWorld world;
    // This canvas is built first but has the higher sort order, so its image must come second in
    // the list.
    world.Build(R"({"name":"Over","components":[{"type":"Canvas","sortOrder":10}],"children":[
        {"name":"X","components":[{"type":"RectTransform"},{"type":"Image","sprite":"UI/Sprite/Circle"}]}]})");
    world.Build(R"({"name":"Under","components":[{"type":"Canvas","sortOrder":0}],"children":[
        {"name":"Y","components":[{"type":"RectTransform"},{"type":"Image","color":"#123456"}]}]})");
    SpriteIds::Set("UI/Sprite/Circle", 42);
    UIDrawList list = Draw(world);
    // The commands already hold their ids, so the table can be emptied before the checks. That way
    // a failing assertion leaves nothing behind for other tests.
    SpriteIds::Clear();
    ASSERT_EQ(list.Commands().size(), 2u);
    // An image without a sprite is drawn with id 0.
    EXPECT_EQ(list.Commands()[0].quad.sprite, 0u);
    EXPECT_EQ(list.Commands()[1].quad.sprite, 42u);
}

TEST(DrawListTest, ScrollContentIsClippedToItsViewport) {
    UITestWorld world;
    world.Build(R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
        {"name":"Scroll","components":[{"type":"RectTransform","size":[600,300]},{"type":"ScrollRect"}],"children":[
            {"name":"Viewport","components":[{"type":"RectTransform","anchor":"stretch"}],"children":[
                {"name":"Content","components":[{"type":"RectTransform","size":[1200,300]}],"children":[
                    {"name":"Item","components":[{"type":"RectTransform","size":[100,100]},{"type":"Image"}]}]}]}]}]})");
    world.Frame();
    UIDrawList list = Draw(world);
    ASSERT_EQ(list.Commands().size(), 1u);
    // The viewport stretches over the 600 x 300 scroll area in the middle of the 750 x 1334
    // canvas, so the clip starts at (750 - 600) / 2 = 75 and (1334 - 300) / 2 = 517. The wider
    // content does not enlarge it.
    UIRect clip = list.Commands()[0].quad.clip;
    EXPECT_FLOAT_EQ(clip.x, 75.0f);
    EXPECT_FLOAT_EQ(clip.y, 517.0f);
    EXPECT_FLOAT_EQ(clip.w, 600.0f);
    EXPECT_FLOAT_EQ(clip.h, 300.0f);
}

TEST(DrawListTest, TheSpotlightLeavesItsHoleOpen) {
    UITestWorld world;
    Node* root = world.Build(R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
        {"name":"Mask","components":[{"type":"RectTransform","anchor":"stretch"},
            {"type":"SpotlightImage","color":"#000000b4"}]}]})");
    auto* spot = root->Find("Mask")->GetComponent<SpotlightImage>();
    // The hole is given by its centre, relative to the middle of the canvas, and by its radius. A
    // radius of 100 leaves a 200 x 200 square open.
    spot->SetHole({0, 0}, 100.0f);
    UIDrawList list = Draw(world);
    // Four dim bands round the 200 x 200 square; the square itself stays open without the hole
    // sprite, and gets the sprite once the renderer has it.
    ASSERT_EQ(list.Commands().size(), 4u);
    float area = 0.0f;
    for (auto& c : list.Commands()) area += c.quad.rect.w * c.quad.rect.h;
    // The sum fits only if the bands cover everything outside the square without overlapping: an
    // overlap would raise it, a gap would lower it.
    EXPECT_NEAR(area, 750.0f * 1334.0f - 200.0f * 200.0f, 1.0f);
    SpriteIds::Set(sprites::kSpotHole, 7);
    list = Draw(world);
    SpriteIds::Clear();
    ASSERT_EQ(list.Commands().size(), 5u);
    EXPECT_EQ(list.Commands()[4].quad.sprite, 7u);
    // The canvas centre is (375, 667); less the radius of 100, that puts the sprite's corner at
    // (275, 567).
    EXPECT_FLOAT_EQ(list.Commands()[4].quad.rect.x, 275.0f);
    EXPECT_FLOAT_EQ(list.Commands()[4].quad.rect.y, 567.0f);
}

TEST(SpriteSourceTest, BuiltInShapesAreWhiteRgbaPictures) {
    for (const char* name : {sprites::kWhite, sprites::kPanel, sprites::kButton, sprites::kCircle, sprites::kGlow,
                             sprites::kArrow, sprites::kSpotHole}) {
        const SpriteImage* img = SpriteSource::Find(name);
        // Asserted, because the lines below dereference the picture.
        ASSERT_TRUE(img) << name;
        EXPECT_EQ(img->rgba.size(), static_cast<size_t>(img->width * img->height * 4)) << name;
    }
    const SpriteImage* hole = SpriteSource::Find(sprites::kSpotHole);
    // Pixels are stored row by row with four bytes each, and alpha is the last, hence the + 3.
    auto alphaAt = [&](int x, int y) { return hole->rgba[static_cast<size_t>((y * hole->width + x) * 4 + 3)]; };
    EXPECT_EQ(alphaAt(128, 128), 0);  // clear in the middle
    EXPECT_EQ(alphaAt(1, 1), 255);    // opaque in the corners
}

}  // namespace
}  // namespace engine::ui
