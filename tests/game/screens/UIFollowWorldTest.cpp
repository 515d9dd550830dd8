#include "game/screens/UIFollowWorld.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/game/ui/TestCamera.h"
#include "tests/engine/ui/UITestWorld.h"

namespace game {
namespace {

class UIFollowWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // On the plane z = 10 one world unit is ten pixels from the centre of the 750 x 1334 screen.
        test::PlacePictureCamera(world.scene);
        engine::Node* canvas = world.Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Form", "components": [{"type": "RectTransform", "anchor": "stretch"}],
                "children": [{"name": "Capture", "components": [{"type": "RectTransform", "size": [80, 80]}]}]}]})");
        marker = canvas->FindDeep("Capture");
        follow = marker->AddComponent<UIFollowWorld>();
        rect = marker->GetComponent<engine::ui::RectTransform>();
        target = world.scene.CreateNode("Target");
    }

    engine::ui::testing::UITestWorld world;
    engine::Node* marker = nullptr;
    UIFollowWorld* follow = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::Node* target = nullptr;
};

TEST_F(UIFollowWorldTest, AMarkerSitsOverItsTargetAndFollowsIt) {
    target->SetPosition({0, 0, 10});
    follow->SetTarget(target);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f)) << "placed at once";
    target->SetPosition({-12, 30, 10});
    world.Frame();
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-120.0f, 300.0f));
    // A destroyed target leaves the marker where it was.
    target->Destroy();
    world.Frames(2);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-120.0f, 300.0f));
}

TEST_F(UIFollowWorldTest, AFixedPointAndAMarkerAnchoredToACorner) {
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f, 1.0f);  // top left of the form
    follow->SetPosition({5, -5, test::kPictureDepth});
    // 50 px right of and 50 px below the centre, seen from the top-left corner.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(375.0f + 50.0f, -667.0f - 50.0f));
}

TEST_F(UIFollowWorldTest, KeptInsideItStopsAtTheInsetEdges) {
    follow->bKeepInside = true;
    follow->vInsets = glm::vec4(10, 20, 100, 200);          // left, right, top, bottom
    follow->SetPosition({-100, 100, test::kPictureDepth});  // far off the top left
    // The 80 x 80 marker's centre stops 10 + 40 from the left edge and 100 + 40 below the top.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-375.0f + 50.0f, 667.0f - 140.0f));
    follow->SetPosition({100, -100, test::kPictureDepth});  // far off the bottom right
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(375.0f - 60.0f, -667.0f + 240.0f));
    follow->SetPosition({1, 2, test::kPictureDepth});  // inside: untouched
    // The camera's projection rounds in the last digits.
    EXPECT_NEAR(rect->AnchoredPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 20.0f, 1e-3f);
}

}  // namespace
}  // namespace game
