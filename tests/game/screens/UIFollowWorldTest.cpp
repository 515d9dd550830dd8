#include "game/screens/UIFollowWorld.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/ui/UIWorldProjection.h"
#include "tests/engine/ui/UITestWorld.h"

namespace game {
namespace {

class UIFollowWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A flat projection: one world unit is ten pixels from the centre of the 750 x 1334 screen.
        UIWorldProjection::Set({[](const glm::vec3& w) { return glm::vec3(375 + w.x * 10, 667 + w.y * 10, w.z); },
                                [](const glm::vec3& w) { return w; }});
        engine::Node* canvas = world.Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Form", "components": [{"type": "RectTransform", "anchor": "stretch"}],
                "children": [{"name": "Capture", "components": [{"type": "RectTransform", "size": [80, 80]}]}]}]})");
        marker = canvas->FindDeep("Capture");
        follow = marker->AddComponent<UIFollowWorld>();
        rect = marker->GetComponent<engine::ui::RectTransform>();
        target = world.scene.CreateNode("Target");
    }
    void TearDown() override { UIWorldProjection::Reset(); }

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
    follow->SetPosition({5, -5, 3});
    // 50 px right of and 50 px below the centre, seen from the top-left corner.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(375.0f + 50.0f, -667.0f - 50.0f));
}

TEST_F(UIFollowWorldTest, KeptInsideItStopsAtTheInsetEdges) {
    follow->bKeepInside = true;
    follow->vInsets = glm::vec4(10, 20, 100, 200);  // left, right, top, bottom
    follow->SetPosition({-100, 100, 5});            // far off the top left
    // The 80 x 80 marker's centre stops 10 + 40 from the left edge and 100 + 40 below the top.
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(-375.0f + 50.0f, 667.0f - 140.0f));
    follow->SetPosition({100, -100, 5});  // far off the bottom right
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(375.0f - 60.0f, -667.0f + 240.0f));
    follow->SetPosition({1, 2, 5});  // inside: untouched
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(10.0f, 20.0f));
}

}  // namespace
}  // namespace game
