/*
 * Checks that horizontal drags on a UI surface turn a separate model node. Each test drags across
 * the image, lets frames run so that the easing can finish, and reads the model's yaw.
 */
#include "game/screens/UIDragRotate.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/ui/UITestWorld.h"

namespace game {
namespace {

class UIDragRotateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 400 x 400 image spans x 175 to 575 and y 467 to 867 on the screen, and every drag
        // below starts inside it.
        engine::Node* canvas = world.Build(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Img_Color", "components": [
                {"type": "RectTransform", "size": [400, 400]}, {"type": "Image"}]}]})");
        drag = canvas->Find("Img_Color")->AddComponent<UIDragRotate>();
        model = world.scene.CreateNode("Model");
        drag->SetTarget(model);
    }
    // Taken from the model's own rotation, not from the component's angles, so it shows what was
    // really applied.
    float Yaw() const { return UIDragRotate::PitchYaw(model->LocalRotation()).y; }

    engine::ui::testing::UITestWorld world;
    UIDragRotate* drag = nullptr;
    engine::Node* model = nullptr;
};

TEST_F(UIDragRotateTest, DragLeftRaisesTheYawAndTheModelSnapsOntoIt) {
    // The surface is centred on the 750 x 1334 screen; drag 90 pixels to the left.
    world.Drag({420, 667}, {330, 667});
    // One pixel is one degree: 420 - 330 = 90. The target angle is there at once, the model
    // follows over later frames.
    EXPECT_FLOAT_EQ(drag->targetAngles.y, 90.0f);
    EXPECT_TRUE(drag->bIsRotate);
    EXPECT_LT(Yaw(), 90.0f);  // still easing
    world.Seconds(2.0f);
    EXPECT_FALSE(drag->bIsRotate);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(drag->CurrentAngles.y, 90.0f);
}

TEST_F(UIDragRotateTest, ATurnedModelKeepsItsHeadingWhenADragBegins) {
    model->SetLocalEulerAngles({0, 150, 0});
    world.Drag({375, 667}, {395, 667});  // 20 px right: 20 degrees back
    world.Seconds(2.0f);
    // 150 - 20 = 130; a drag that began from zero would end at -20.
    EXPECT_NEAR(Yaw(), 130.0f, 1e-2f);
}

TEST_F(UIDragRotateTest, YawSwitchOffHoldsTheModelAtZero) {
    drag->canRotation_X = false;
    model->SetLocalEulerAngles({0, 40, 0});
    world.Drag({420, 667}, {330, 667});
    world.Seconds(2.0f);
    // Not only is the drag ignored, the 40 degrees the model had before are given up too.
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

TEST_F(UIDragRotateTest, WithoutATargetDragsDoNothing) {
    drag->CancelTarget();
    world.Drag({420, 667}, {330, 667});
    world.Seconds(1.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace game
