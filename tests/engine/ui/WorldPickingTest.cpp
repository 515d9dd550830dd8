#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/WorldRaycaster.h"
#include "tests/engine/ui/UITestWorld.h"

namespace engine::ui {
namespace {

using testing::UITestWorld;

// Counts the pointer events a world object receives.
class Receiver : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    int downs = 0, ups = 0, clicks = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A camera at the origin looking down +z at a 2 x 2 x 2 box 10 ahead (the box's child carries the
// collider, the box the receiver), and a UI button in the top left corner of the screen.
class WorldPickingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node* eye = world.scene.CreateNode("Eye");
        camera = eye->AddComponent<Camera>();
        Node* box = world.scene.CreateNode("Box");
        box->SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
        receiver = box->AddComponent<Receiver>();
        Node* hull = world.scene.CreateNode("Hull", box);
        hull->AddComponent<BoxCollider>()->size = glm::vec3(2.0f);
        Node* ui = world.Build(R"({"name":"Root","components":[{"type":"Canvas"}],"children":[
            {"name":"Btn","components":[{"type":"RectTransform","size":[750,200],"anchor":"top"},
             {"type":"Image"},{"type":"Button"}]}]})");
        ui->Find("Btn")->GetComponent<Button>()->AddListener([this] { ++buttonClicks; });
    }
    // The box centre on screen, top-left origin as Input takes it.
    glm::vec2 BoxOnScreen() const {
        glm::vec3 p = camera->WorldToScreenPoint(glm::vec3(0.0f, 0.0f, 10.0f));
        return {p.x, static_cast<float>(Screen::Height()) - p.y};
    }

    UITestWorld world;
    Camera* camera = nullptr;
    Receiver* receiver = nullptr;
    int buttonClicks = 0;
};

TEST_F(WorldPickingTest, ATapOnAWorldObjectReachesTheReceiverAboveItsCollider) {
    world.Tap(BoxOnScreen());
    EXPECT_EQ(receiver->downs, 1);
    EXPECT_EQ(receiver->ups, 1);
    EXPECT_EQ(receiver->clicks, 1);
    world.Tap({20.0f, 667.0f});  // beside the box: nothing there
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(WorldPickingTest, TheUIIsAskedFirst) {
    // The box seen through the button: the button takes the tap.
    camera->GetNode()->SetPosition(glm::vec3(0.0f, -3.2f, 0.0f));
    glm::vec2 at = BoxOnScreen();
    ASSERT_LT(at.y, 200.0f);
    world.Tap(at);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(receiver->downs, 0);
}

TEST_F(WorldPickingTest, AFingerThatTravelsPastTheDragThresholdDoesNotClick) {
    const glm::vec2 at = BoxOnScreen();
    struct Case {
        float travel;  // canvas units (the screen is the reference size here)
        int clicks;
    } cases[] = {{4.0f, 1}, {30.0f, 0}};
    for (const Case& c : cases) {
        receiver->clicks = 0;
        Input::PushPointer({PointerEvent::Type::Down, at, 0});
        world.Frame();
        Input::PushPointer({PointerEvent::Type::Move, at + glm::vec2(c.travel, 0.0f), 0});
        world.Frame();
        // Back over the box before lifting: only the travel counts, not where it ends.
        Input::PushPointer({PointerEvent::Type::Move, at, 0});
        Input::PushPointer({PointerEvent::Type::Up, at, 0});
        world.Frame();
        EXPECT_EQ(receiver->clicks, c.clicks) << "travel " << c.travel;
    }
}

TEST_F(WorldPickingTest, HiddenObjectsAndLayersTheCameraDoesNotDrawAreNotHit) {
    const glm::vec2 at = BoxOnScreen();
    const glm::vec2 bottomLeft{at.x, static_cast<float>(Screen::Height()) - at.y};
    ASSERT_NE(WorldRaycaster::Raycast(world.scene, bottomLeft), nullptr);
    world.scene.FindNode("Hull", true)->SetLayer(Layers::UIModel);
    camera->cullingMask = Layers::Everything & ~Layers::Mask(Layers::UIModel);
    EXPECT_EQ(WorldRaycaster::Raycast(world.scene, bottomLeft), nullptr);
    camera->cullingMask = Layers::Everything;
    world.scene.FindNode("Box", true)->SetActive(false);
    EXPECT_EQ(WorldRaycaster::Raycast(world.scene, bottomLeft), nullptr);
}

}  // namespace
}  // namespace engine::ui
