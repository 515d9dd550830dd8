/*
 * Checks where RectTransform places nodes under a Canvas. Each test builds a small node tree from
 * template JSON in its own UITestWorld, whose screen starts at 750 x 1334, then reads the
 * rectangle, turn and mirroring from DrawRect or the corners in screen pixels. Nodes have y up,
 * while the draw rectangles count from the top left, so the expected y values are flipped. The
 * last test covers how a bad property is reported.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UITestWorld.h"

namespace engine::ui {
namespace {

using testing::UITestWorld;

// A canvas with one child whose RectTransform properties are `rect` and position `pos`.
std::string OneChild(const std::string& rect, const std::string& pos = "[0,0,0]", const std::string& extra = "") {
    // rect is pasted after the type's comma, so it must hold at least one property. extra follows
    // the position value directly and has to bring its own leading comma.
    return R"({"name":"Root","components":[{"type":"Canvas"}],"children":[{"name":"C","position":)" + pos + extra +
           R"(,"components":[{"type":"RectTransform",)" + rect + "}]}]}";
}

// On the 750 x 1334 canvas a centred 200 x 100 child starts at 375 - 100 = 275 and 667 - 50 = 617.
// With stretch, the offsets move the edges: 750 - 10 - 30 = 710 wide, and the 40 taken off the top
// becomes y. In the last case size adds to the anchored span, so 0 still means the full 750.
TEST(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* rect;
        const char* pos;
        UIRect expected;  // draw-list units, top-left origin
    } cases[] = {
        {R"("size":[200,100])", "[0,0,0]", {275, 617, 200, 100}},
        {R"("size":[200,100])", "[10,20,0]", {285, 597, 200, 100}},  // y up moves it up the screen
        {R"("anchor":"stretch")", "[0,0,0]", {0, 0, 750, 1334}},
        {R"("anchor":"stretch","offsetMin":[10,20],"offsetMax":[-30,-40])", "[0,0,0]", {10, 40, 710, 1274}},
        {R"("anchor":"top","size":[750,120])", "[0,0,0]", {0, 0, 750, 120}},
        {R"("anchor":"bottomLeft","size":[100,50])", "[5,5,0]", {5, 1279, 100, 50}},
        {R"("anchorMin":[0,0],"anchorMax":[1,0],"pivot":[0.5,0],"size":[0,88])", "[0,0,0]", {0, 1246, 750, 88}},
    };
    for (const Case& c : cases) {
        UITestWorld world;
        Node* root = world.Build(OneChild(c.rect, c.pos));
        RectGeometry g = root->Find("C")->GetComponent<RectTransform>()->Geometry();
        UIRect r = g.DrawRect(nullptr);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.rect;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.rect;
        EXPECT_NEAR(r.w, c.expected.w, 1e-3f) << c.rect;
        EXPECT_NEAR(r.h, c.expected.h, 1e-3f) << c.rect;
    }
}

TEST(RectTransformTest, ScaleAndRotationApplyAboutThePivotDownTheTree) {
    UITestWorld world;
    Node* root = world.Build(R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
        {"name":"Form","scale":0.5,"components":[{"type":"RectTransform","anchor":"stretch"}],"children":[
            {"name":"Btn","position":[100,0,0],"components":[{"type":"RectTransform","size":[200,100]}]}]}]})");
    RectGeometry g = root->Find("Form/Btn")->GetComponent<RectTransform>()->Geometry();
    // The parent's 0.5 scale works about the centre, so the offset of 100 becomes 50 and the width
    // 200 becomes 100; the left edge ends up at 375.
    UIRect r = g.DrawRect(nullptr);
    // Half size, and its offset from the centre halved too.
    EXPECT_NEAR(r.x, 375 + 50 - 50, 1e-3f);
    EXPECT_NEAR(r.w, 100, 1e-3f);
    EXPECT_NEAR(r.h, 50, 1e-3f);
    root->Find("Form")->SetLocalScale(glm::vec3(1.0f));
    root->Find("Form/Btn")->SetLocalEulerAngles({0, 0, 90});
    float rotation = 0.0f;
    // Asks for the geometry again, as g was taken before the scale and angle changed.
    r = root->Find("Form/Btn")->GetComponent<RectTransform>()->Geometry().DrawRect(&rotation);
    EXPECT_NEAR(rotation, -90.0f, 1e-3f);  // counter-clockwise on screen
    // The rectangle is reported unturned, with the angle beside it, so a quarter turn does not
    // swap width and height.
    EXPECT_NEAR(r.w, 200, 1e-3f);
}

// A draw rectangle has only a turn and an x mirror to describe a node's orientation. A flip in y
// must therefore come out as an x mirror plus a half turn, and flips in both axes as a half turn
// alone.
TEST(RectTransformTest, AMirrorIsDrawnMirroredNotTurnedUpsideDown) {
    struct Case {
        glm::vec3 euler, scale;
        bool mirrored;
        float rotation;  // its size, degrees
    } cases[] = {
        {{0, 180, 0}, {1, 1, 1}, true, 0},     // a half turn about y mirrors x only
        {{0, 0, 0}, {-1, 1, 1}, true, 0},      // so does a negative x scale
        {{0, 0, 180}, {1, 1, 1}, false, 180},  // a half turn in the plane is a turn
        {{180, 0, 0}, {1, 1, 1}, true, 180},   // mirrored y: mirrored x, turned over
        {{0, 180, 30}, {1, 1, 1}, true, 30},  {{0, 0, 0}, {-1, -1, 1}, false, 180},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(i++));
        UITestWorld world;
        Node* root = world.Build(R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
            {"name":"Tip","components":[{"type":"RectTransform","size":[460,220]}]}]})");
        Node* tip = root->Find("Tip");
        tip->SetLocalEulerAngles(c.euler);
        tip->SetLocalScale(c.scale);
        // This and the inverted flag below start out wrong, so the test fails if DrawRect leaves
        // either one unwritten.
        float rotation = 99.0f;
        bool mirrored = !c.mirrored;
        UIRect r = tip->GetComponent<RectTransform>()->Geometry().DrawRect(&rotation, &mirrored);
        EXPECT_EQ(mirrored, c.mirrored);
        // Only the size is compared, since 180 and -180 are the same turn.
        EXPECT_NEAR(std::abs(rotation), c.rotation, 1e-2f);
        EXPECT_NEAR(r.w, 460, 1e-2f);
        EXPECT_NEAR(r.h, 220, 1e-2f);
    }
}

// The scale factor is the smaller of width / 750 and height / 1334, so the canvas is never smaller
// than the reference. For 1080 x 2340 that is 1.44 against about 1.75, giving 750 x 1625.
TEST(RectTransformTest, CanvasExpandsFromTheReferenceToAnyPortraitScreen) {
    struct Case {
        int w, h;
        float canvasW, canvasH;
    } cases[] = {
        {750, 1334, 750, 1334},
        {1080, 1920, 750.375f, 1334},  // a hair wider than the reference: 1334 high
        {1080, 2340, 750, 1625},       // a tall phone: 750 wide, taller canvas
        {1536, 2048, 1000.5f, 1334},   // a tablet: 1334 high, wider canvas
    };
    for (const Case& c : cases) {
        UITestWorld world;
        // Must come after the world, whose constructor resets the screen to 750 x 1334.
        Screen::SetSize(c.w, c.h);
        Node* root = world.Build(OneChild(R"("size":[100,100])"));
        Canvas* canvas = root->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->Size().x, c.canvasW, 1e-2f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->Size().y, c.canvasH, 1e-2f) << c.w << "x" << c.h;
        // The centred child's corners are screen pixels around the screen centre.
        glm::vec3 corners[4];
        root->Find("C")->GetComponent<RectTransform>()->GetWorldCorners(corners);
        float s = canvas->ScaleFactor();
        // Half of the 100-unit child is 50 units, or 50 * s pixels. On the 1080 x 2340 screen s is
        // 1.44, so corner 0 lies at 540 - 72 = 468 and 1170 - 72 = 1098.
        EXPECT_NEAR(corners[0].x, c.w * 0.5f - 50 * s, 1e-2f);
        EXPECT_NEAR(corners[0].y, c.h * 0.5f - 50 * s, 1e-2f);
        EXPECT_NEAR(corners[2].x, c.w * 0.5f + 50 * s, 1e-2f);
    }
}

TEST(RectTransformTest, BadPropertiesNameTheTemplateAndNode) {
    UITestWorld world;
    std::vector<std::string> errors;
    // The hook holds a reference to the local errors, so it is removed as soon as the build is
    // done.
    int hook = Log::AddHook([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    // The template itself must still parse, as Build fails the test otherwise; the unknown anchor
    // is an error in the log only.
    world.Build(OneChild(R"("anchor":"middle")"));
    Log::RemoveHook(hook);
    ASSERT_EQ(errors.size(), 1u);
    // This is the name UITestWorld::Build hands to Template::Parse.
    EXPECT_NE(errors[0].find("test template"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Root/C"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("middle"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine::ui
