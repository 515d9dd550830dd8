// The field camera's gestures on a bare camera and field node, with touches fed as the shells do.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "game/field/FieldCameraGestures.h"
#include "game/world/CameraMgr.h"
#include "tests/support/TestWorld.h"

namespace game::test {
namespace {

// Drives the gestures through whole frames: each helper pushes a pointer event into the static
// Input and runs one frame, after which the tests read vDrag, fDistance and the position of the
// "Area" node. SetUp first puts the area, a camera at rest and camera control in place. Input and
// screen size outlive a single test, so they are put back around each one.
class FieldCameraGesturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        world.scene().CreateNode("Area");
        engine::Node* eye = world.scene().CreateNode("Main Camera");
        mgr = eye->AddComponent<CameraMgr>();
        gestures = eye->AddComponent<FieldCameraGestures>();
        PutFieldCameraAtRest(*mgr);
        mgr->bIsCtr(true);
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::SetSize(750, 1334);
    }
    void Frame() { world.Frame(); }
    // A finger that goes down at (x, y) (pixels from the top left), moves by `d`, and stays.
    void Press(glm::vec2 at) {
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, at, 0});
        Frame();
        finger = at;
    }
    void Move(glm::vec2 d) {
        finger += d;
        engine::Input::PushPointer({engine::PointerEvent::Type::Move, finger, 0});
        Frame();
    }
    void Lift() {
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, finger, 0});
        Frame();
    }
    float FieldX() { return world.scene().FindNode("Area")->LocalPosition().x; }

    testing_support::TestWorld world;
    CameraMgr* mgr = nullptr;
    FieldCameraGestures* gestures = nullptr;
    glm::vec2 finger{0.0f};
};

// The cases place the band's edges near 400 and 1100 pixels from the bottom at height 1334 and at
// twice that at 2668, where 790 and 2210 fall just outside and 810 and 2190 just inside.
TEST_F(FieldCameraGesturesTest, TheDragBandScalesWithTheScreen) {
    struct Case {
        int height;
        float fromBottom;  // pixels
        bool drags;
    } cases[] = {{1334, 300.0f, false}, {1334, 700.0f, true},  {1334, 1150.0f, false}, {2668, 790.0f, false},
                 {2668, 810.0f, true},  {2668, 2190.0f, true}, {2668, 2210.0f, false}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.height * 750 / 1334, c.height);
        // Each case needs a fresh start: 1150 follows a case that drags, and a leftover vDrag.x
        // would fail it.
        PutFieldCameraAtRest(*mgr);
        const float y = static_cast<float>(c.height) - c.fromBottom;
        Press({100.0f, y});
        Move({100.0f, 0.0f});
        EXPECT_EQ(gestures->vDrag.x != 0.0f, c.drags)
            << c.height << " px screen, " << c.fromBottom << " from the bottom";
        Lift();
    }
}

TEST_F(FieldCameraGesturesTest, ATouchOutsideTheBandDoesNotEvenEaseTheField) {
    Press({100.0f, 600.0f});
    Move({600.0f, 0.0f});
    Lift();
    const float x = FieldX();
    ASSERT_GT(gestures->vDrag.x, 0.0f);
    ASSERT_LT(x, 10000.0f + gestures->vDrag.x - 0.01f) << "still easing";
    // 300 from the bottom is outside the band, so the frame run by this press must leave the
    // half-eased field where it was; the frames after the lift finish the move.
    Press({100.0f, 1334.0f - 300.0f});
    EXPECT_FLOAT_EQ(FieldX(), x);
    Lift();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(FieldX(), 10000.0f + gestures->vDrag.x, 0.01f);
}

TEST_F(FieldCameraGesturesTest, ASpreadingPinchZoomsOneUnitAFrameUpToTwenty) {
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, {300.0f, 600.0f}, 1});
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, {400.0f, 600.0f}, 2});
    Frame();
    float spread = 100.0f;
    for (int frame = 1; frame <= 25; ++frame) {
        spread += 10.0f;
        // Only pointer 2 moves, by half of each step: spread 110 puts it at 405, a real gap of
        // 105. Frames 21 to 25 check the cap.
        engine::Input::PushPointer({engine::PointerEvent::Type::Move, {350.0f + spread / 2, 600.0f}, 2});
        Frame();
        EXPECT_FLOAT_EQ(gestures->fDistance, std::min(20.0f, static_cast<float>(frame)));
    }
    EXPECT_FLOAT_EQ(gestures->fDragSpeed, 0.4f);
    // A double tap brings zoom and drag back at once.
    engine::Input::Reset();
    // Set by hand so that the double tap has a drag to clear.
    gestures->vDrag = glm::vec2(3.0f, -2.0f);
    Press({375.0f, 600.0f});
    Lift();
    Press({375.0f, 600.0f});
    EXPECT_EQ(gestures->fDistance, 0.0f);
    EXPECT_EQ(gestures->vDrag, glm::vec2(0.0f));
}

TEST_F(FieldCameraGesturesTest, NothingMovesWhileAScreenHoldsTheCamera) {
    // The press below is 734 pixels from the bottom, inside the band, so only the lost control can
    // stop the drag.
    mgr->bIsCtr(false);
    Press({100.0f, 600.0f});
    Move({300.0f, 0.0f});
    EXPECT_EQ(gestures->vDrag, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(FieldX(), 10000.0f);
}

}  // namespace
}  // namespace game::test
