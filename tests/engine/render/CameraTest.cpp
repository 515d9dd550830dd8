/*
 * Checks how the camera maps world points to the view and back, which camera counts as the main
 * one, and how settings are read from JSON. The fixture makes its scene the current one, because
 * Camera::Main() takes no scene and depends on that setting. Cameras are components on nodes, so
 * moving, deactivating or destroying a node changes the answers. Expected screen positions follow
 * from the 750 by 1334 size set before each test.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(750, 1334);
        Scene::SetCurrent(&scene);
    }
    // Clears the pointer while the scene still exists, since the member is destroyed only after
    // this.
    void TearDown() override { Scene::SetCurrent(nullptr); }

    Camera* AddCamera(const char* name, glm::vec3 position, int depth = 0) {
        Node* node = scene.CreateNode(name);
        node->SetPosition(position);
        Camera* c = node->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }

    Scene scene;
};

TEST_F(CameraTest, LooksAlongPlusZWithXToTheRightAndYUp) {
    Camera* cam = AddCamera("cam", {0, 0, -10});
    const glm::vec3 ahead = cam->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f) << "z is the distance in front";
    EXPECT_GT(cam->WorldToViewportPoint({1, 0, 0}).x, 0.5f);
    EXPECT_GT(cam->WorldToViewportPoint({0, 1, 0}).y, 0.5f);
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, -20}).z, 0.0f) << "behind the camera";

    // The top of the view is fov/2 above the axis.
    const float top = 10.0f * std::tan(glm::radians(cam->fieldOfView * 0.5f));
    // At distance 10 the height 10 * tan(fov / 2) lies on the upper edge, so viewport y is 1 and
    // screen y the full 1334, while x stays in the middle: 750 / 2 = 375.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, top, 0}).y, 1.0f, 1e-4f);
    const glm::vec3 screen = cam->WorldToScreenPoint({0, top, 0});
    EXPECT_NEAR(screen.y, 1334.0f, 0.1f);
    EXPECT_NEAR(screen.x, 375.0f, 0.1f);
}

TEST_F(CameraTest, TurnedCamerasProjectAndCastRaysConsistently) {
    Camera* cam = AddCamera("cam", {3, 8, -12});
    cam->GetNode()->SetEulerAngles({40, 15, 0});
    // With a target texture the aspect comes from its size, 400 / 300 = 1.33, and not from the
    // screen's 750 / 1334 = 0.56.
    cam->targetTexture = RenderTexture{1, 400, 300};
    const glm::vec3 points[] = {{0, 0, 0}, {2, 1, 3}, {-4, 0.5f, 6}};
    for (const glm::vec3& p : points) {
        const glm::vec3 vp = cam->WorldToViewportPoint(p);
        const glm::vec3 back = cam->ViewportToWorldPoint(vp);
        EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f);
        const glm::vec3 s = cam->WorldToScreenPoint(p);
        const Ray ray = cam->ScreenPointToRay({s.x, s.y});
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        const glm::vec3 toPoint = glm::normalize(p - ray.origin);
        // A dot product of 0.99999 allows about a quarter of a degree between the ray and the
        // direction to the point.
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0.99999f);
    }
    EXPECT_FLOAT_EQ(cam->Aspect(), 400.0f / 300.0f);
}

TEST_F(CameraTest, MainIsTheLowestScreenCameraAndDrawOrderPutsTexturesFirst) {
    Camera* far = AddCamera("far", {0, 0, 0}, 5);
    Camera* near = AddCamera("near", {0, 0, 0}, -1);
    Camera* preview = AddCamera("preview", {0, 0, 0}, -10);
    preview->targetTexture = RenderTexture{3, 64, 64};
    Camera* off = AddCamera("off", {0, 0, 0}, -20);
    off->SetEnabled(false);
    // The two lowest depths do not count, as preview draws to a texture and off is disabled, so
    // near at -1 wins over far at 5.
    EXPECT_EQ(Camera::Main(), near);
    EXPECT_EQ(Camera::InDrawOrder(scene), (std::vector<Camera*>{preview, near, far}));
    near->GetNode()->SetActive(false);
    EXPECT_EQ(Camera::Main(), far);
    scene.DestroyImmediate(far->GetNode());
    EXPECT_EQ(Camera::Main(), nullptr);
    Scene other;
    Scene::SetCurrent(&other);
    EXPECT_EQ(Camera::Main(), nullptr) << "cameras of another scene do not count";
}

TEST_F(CameraTest, ReadsTemplatePropertiesAndRejectsBadOnes) {
    Camera* cam = AddCamera("cam", {0, 0, 0});
    cam->ReadProperties(nlohmann::json::parse(
        R"({"fov": 60, "near": 1, "far": 50, "clear": "#ff000080", "mask": ["Default", "UIModel"], "depth": 3,
            "clearDepthOnly": true})"));
    EXPECT_EQ(cam->fieldOfView, 60.0f);
    EXPECT_EQ(cam->cullingMask, Layers::Mask(Layers::Default) | Layers::Mask(Layers::UIModel));
    EXPECT_EQ(cam->depth, 3);
    EXPECT_TRUE(cam->clearDepthOnly);
    EXPECT_NEAR(cam->clearColor.a, 128.0f / 255.0f, 1e-6f);
    cam->ReadProperties(nlohmann::json::parse(R"({"mask": "nothing"})"));
    EXPECT_EQ(cam->cullingMask, 0u);
    for (const char* bad : {R"({"mask": ["Nowhere"]})", R"({"mask": 3.5})", R"({"clear": "red"})", R"({"fov": 0})",
                            R"({"near": 5, "far": 1})"}) {
        EXPECT_THROW(cam->ReadProperties(nlohmann::json::parse(bad)), nlohmann::json::exception) << bad;
        // Puts valid values back whatever the rejected read left behind, so that each bad text is
        // judged on its own.
        cam->nearClip = 0.3f;
        cam->farClip = 500.0f;
        cam->fieldOfView = 40.0f;
    }
}

}  // namespace
}  // namespace engine
