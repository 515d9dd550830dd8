/*
 * Drives a horizontal ScrollRect with simulated fingers and checks scrolling, spring-back, clicks
 * and clipping. SetUp builds the list, lets the buttons record their index in clicked and steps
 * one frame. The tests then push pointers or time through world and read the normalised position
 * (0 at the start, 1 with 900 units scrolled off) or the content's x, which rests between 0 and
 * -900. Pointers are in screen pixels of a 750 x 1334 screen, so canvas x is screen x minus 375.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UITestWorld.h"

namespace engine::ui {
namespace {

using testing::UITestWorld;

// A 600 x 300 horizontal list in the screen centre (x 75..675, y 517..817 on screen) holding ten
// 150-wide buttons: 1500 units of content, 900 of them hidden.
std::string ListTemplate() {
    std::string items;
    for (int i = 0; i < 10; ++i) {
        if (i) items += ",";
        items += R"({"name":")" + std::to_string(i) +
                 R"(","components":[{"type":"RectTransform","size":[150,300]},{"type":"Image"},{"type":"Button"}]})";
    }
    return R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
        {"name":"Scroll","components":[{"type":"RectTransform","size":[600,300]},{"type":"Image"},
            {"type":"ScrollRect","horizontal":true,"vertical":false}],"children":[
            {"name":"Viewport","components":[{"type":"RectTransform","anchor":"stretch"}],"children":[
                {"name":"Content","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0,1],
                    "pivot":[0,0.5],"size":[0,0]},{"type":"LayoutGroup","axis":"horizontal","fitContent":true}],
                 "children":[)" +
           items + "]}]}]}]}";
}

class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = world.Build(ListTemplate());
        scroll = root->Find("Scroll")->GetComponent<ScrollRect>();
        content = root->Find("Scroll/Viewport/Content");
        // The index is captured by value, so the order of entries in clicked tells which buttons
        // fired and in what order.
        for (int i = 0; i < 10; ++i)
            content->Find(std::to_string(i))->GetComponent<Button>()->AddListener([this, i] { clicked.push_back(i); });
        world.Frame();
    }
    UITestWorld world;
    Node* root = nullptr;
    ScrollRect* scroll = nullptr;
    Node* content = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, ADragScrollsWithoutClickingAndTheListGlidesOnInsideItsEnds) {
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-4f);
    // 300 units of the 900 hidden ones give a position of 0.333; the 0.3 asked for below leaves 30
    // units of slack.
    world.Drag({600, 667}, {300, 667});
    EXPECT_TRUE(clicked.empty()) << "the drag began on a button but belongs to the list";
    float afterDrag = scroll->HorizontalNormalizedPosition();
    EXPECT_GT(afterDrag, 0.3f);
    EXPECT_LT(scroll->Velocity().x, 0.0f) << "moving left when let go";
    world.Seconds(3.0f);
    float settled = scroll->HorizontalNormalizedPosition();
    EXPECT_GT(settled, afterDrag) << "inertia carries it further";
    EXPECT_LE(settled, 1.0f + 1e-3f);
    // The comparison is exact, so the glide has to end in a full stop within these 180 frames and
    // not just fade towards zero.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollRectTest, OverDraggedContentSpringsBack) {
    // The list is already at its start, so a pull of 400 to the right has nothing to reveal: x
    // must follow, but by less than the finger moved.
    world.Drag({200, 667}, {600, 667});
    EXPECT_GT(content->LocalPosition().x, 0.0f) << "pulled past its start, rubber-banded";
    EXPECT_LT(content->LocalPosition().x, 400.0f);
    world.Seconds(2.0f);
    EXPECT_NEAR(content->LocalPosition().x, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ATapStillClicksAnEntryAndTheViewportClipsTheRest) {
    world.Tap({100, 667});  // entry 0: canvas x -300..-150
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    // Screen x 700 is canvas x 325. Entry 4 covers 300..450, while the viewport ends at 300.
    world.Tap({700, 667});  // entry 4 lies there on screen, but outside the viewport
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->LocalPosition().x, -900.0f, 1e-3f);
    // Entry 9 now starts at -300 + 9 * 150 - 900 = 150 and ends at 300.
    world.Tap({600, 667});  // canvas x 225: the last entry now
    EXPECT_EQ(clicked, (std::vector<int>{0, 9}));
}

TEST_F(ScrollRectTest, NormalisedPositionTweensAndDisabledAxesStayPut) {
    tweens::DOHorizontalNormalizedPos(scroll, 0.5f, 0.35f).SetEase(tween::Ease::OutCubic);
    // Longer than the tween's 0.35 s, so it is over before x is sampled below and cannot move the
    // content during the drag.
    world.Seconds(0.5f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3f);
    scroll->horizontal = false;
    float x = content->LocalPosition().x;
    world.Drag({600, 667}, {300, 667});
    EXPECT_EQ(content->LocalPosition().x, x);
}

}  // namespace
}  // namespace engine::ui
