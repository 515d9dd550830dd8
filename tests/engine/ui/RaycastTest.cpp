/*
 * Sends taps and raw pointer events at a button that is half hidden by another image, and counts
 * the clicks that arrive. The fixture builds the tree and hooks a counter to the button; the
 * counter is not reset within a test, so each expected number includes the earlier taps. Single
 * tests then change the cover, the button or a group and tap the same points again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRaycaster.h"
#include "tests/engine/ui/UITestWorld.h"

namespace engine::ui {
namespace {

using testing::UITestWorld;

// A 200 x 100 button at the screen centre with a label, and a 100 x 100 cover over its right
// half (drawn after it). On the 750 x 1334 screen the button spans x 275..475, y 617..717.
const char* kButtonAndCover = R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
    {"name":"Btn","components":[{"type":"RectTransform","size":[200,100]},{"type":"Image"},{"type":"Button"}],
     "children":[{"name":"Label","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Text","text":"OK"}]}]},
    {"name":"Group","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"CanvasGroup"}],"children":[
        {"name":"Cover","position":[50,0,0],"components":[{"type":"RectTransform","size":[100,100]},{"type":"Image"}]}]}]})";

class RaycastTest : public ::testing::Test {
protected:
    // The tree is built afresh for each test, so changes to the cover or the button do not carry
    // over.
    void SetUp() override {
        root = world.Build(kButtonAndCover);
        button = root->Find("Btn")->GetComponent<Button>();
        button->AddListener([this] { ++clicks; });
    }
    UITestWorld world;
    Node* root = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

// The cover is centred at x 425 and spans 375 to 475. So 300 lies on the bare button, 450 on both,
// and the last point on neither.
const glm::vec2 kLeftHalf{300, 667}, kRightHalf{450, 667}, kOutside{100, 100};

TEST_F(RaycastTest, ATapReachesTheButtonThroughItsLabelButNotUnderACover) {
    // The label stretches over the whole button and is drawn after it, yet the click still has to
    // count for its parent.
    world.Tap(kLeftHalf);
    EXPECT_EQ(clicks, 1);
    world.Tap(kRightHalf);  // the cover is on top there
    EXPECT_EQ(clicks, 1);
    world.Tap(kOutside);
    EXPECT_EQ(clicks, 1);
    // Raycast is given y measured from the opposite edge. It returns the covering node, even
    // though that has no button to click.
    EXPECT_EQ(UIRaycaster::Raycast(world.scene, {kRightHalf.x, 1334 - kRightHalf.y}), root->Find("Group/Cover"));
}

TEST_F(RaycastTest, WhatMakesTheCoverLetTapsThrough) {
    struct Case {
        const char* what;
        std::function<void(Node& cover)> change;
        // 1 means the tap went through to the button, 0 that the cover kept it. The last two cases
        // show that being invisible is not enough to let taps through.
        int clicks;
    } cases[] = {
        {"group blocksRaycasts off", [](Node& c) { c.Parent()->GetComponent<CanvasGroup>()->blocksRaycasts = false; },
         1},
        {"cover inactive", [](Node& c) { c.SetActive(false); }, 1},
        {"group inactive", [](Node& c) { c.Parent()->SetActive(false); }, 1},
        {"image not a raycast target", [](Node& c) { c.GetComponent<Image>()->raycastTarget = false; }, 1},
        {"image disabled", [](Node& c) { c.GetComponent<Image>()->SetEnabled(false); }, 1},
        {"invisible but blocking", [](Node& c) { c.GetComponent<Image>()->color.a = 0.0f; }, 0},
        {"group alpha 0 but blocking", [](Node& c) { c.Parent()->GetComponent<CanvasGroup>()->alpha = 0.0f; }, 0},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one change from affecting the next. The fixture's own
        // tree and counter play no part here.
        UITestWorld w;
        Node* r = w.Build(kButtonAndCover);
        int n = 0;
        r->Find("Btn")->GetComponent<Button>()->AddListener([&] { ++n; });
        c.change(*r->Find("Group/Cover"));
        w.Tap(kRightHalf);
        EXPECT_EQ(n, c.clicks) << c.what;
    }
}

TEST_F(RaycastTest, NonInteractableButtonsSwallowTapsWithoutClicking) {
    button->interactable = false;
    world.Tap(kLeftHalf);
    EXPECT_EQ(clicks, 0);
    // Restored so that the next tap can be stopped only by the group on the root, whose flag holds
    // for the buttons below it.
    button->interactable = true;
    root->AddComponent<CanvasGroup>()->interactable = false;
    world.Tap(kLeftHalf);
    EXPECT_EQ(clicks, 0);
}

TEST_F(RaycastTest, ReleasingAwayFromTheButtonDoesNotClick) {
    // Press and release come in separate frames, and the press does land on the button. Only the
    // place of the release prevents the click.
    Input::PushPointer({PointerEvent::Type::Down, kLeftHalf, 0});
    world.Frame();
    Input::PushPointer({PointerEvent::Type::Move, kOutside, 0});
    Input::PushPointer({PointerEvent::Type::Up, kOutside, 0});
    world.Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(RaycastTest, ARaycastFilterDecidesWhereItsGraphicIsHit) {
    // Pass-through in the cover's left 50 units only.
    struct LeftHalfOpen : Component, IRaycastFilter {
        // 425 is the middle of the cover. A tap at 400 fails the filter and falls through to the
        // button; one at 460 passes it and is kept by the cover, so the count stays at 1.
        bool IsRaycastLocationValid(glm::vec2 p) const override { return p.x > 425.0f; }
    };
    root->Find("Group/Cover")->AddComponent<LeftHalfOpen>();
    world.Tap({400, 667});
    EXPECT_EQ(clicks, 1);
    world.Tap({460, 667});
    EXPECT_EQ(clicks, 1);
}

TEST_F(RaycastTest, PressFeedbackShrinksTheDrawingOnlyAndSpringsBack) {
    Input::PushPointer({PointerEvent::Type::Down, kLeftHalf, 0});
    // The pointer stays down for these frames, which gives the shrinking time to reach its full
    // extent.
    world.Frames(10);
    EXPECT_NEAR(button->DrawScale(), button->pressScale, 1e-3f);
    // The node's own scale is untouched, so the feedback does not change the layout of the button
    // or its children.
    EXPECT_EQ(root->Find("Btn")->LocalScale(), glm::vec3(1.0f));
    Time::SetTimeScale(0.0f);  // paused games still animate their buttons
    Input::PushPointer({PointerEvent::Type::Up, kLeftHalf, 0});
    world.Frames(30);
    EXPECT_NEAR(button->DrawScale(), 1.0f, 1e-3f);
    EXPECT_EQ(clicks, 1);
}

// What a dialog root is: it takes the pointer at full size while it pops in.
struct PopInRoot : Component, IRaycastAtRestScale {};

TEST_F(RaycastTest, ADialogPoppingInTakesThePointerOverItsWholeAreaFromItsFirstFrame) {
    Node* cover = root->Find("Group/Cover");
    cover->SetLocalScale(glm::vec3(0.2f));  // the cover spans x 415..435 on screen while small (375..475 at rest)
    const glm::vec2 besideTheSmallCover{460, 667};
    // 460 lies outside the shrunken cover but inside its full size. Without the marker the tap
    // reaches the button, which is the comparison for the next one.
    world.Tap(besideTheSmallCover);
    EXPECT_EQ(clicks, 1);
    cover->AddComponent<PopInRoot>();
    world.Tap(besideTheSmallCover);
    EXPECT_EQ(clicks, 1) << "the tap went through the opening dialog";
    world.Tap(kLeftHalf);  // beyond the dialog's full size, the button still takes taps
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine::ui
