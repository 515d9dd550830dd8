// The battle camera backs off until the fight fits the picture: checked against the engine's own
// projection, on a portrait phone and on a wide screen.
#include "game/world/FightFraming.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game {
namespace {

// Feet and bars (4 units up) of fighters at these x, at depth z.
std::vector<glm::vec3> Fighters(std::initializer_list<float> xs, float z) {
    std::vector<glm::vec3> points;
    for (float x : xs) {
        points.push_back({x, 0.0f, z});
        points.push_back({x, 4.0f, z});
    }
    return points;
}

TEST(FightFramingTest, TheCameraBacksOffUntilEveryFighterAndBarIsInThePicture) {
    struct Case {
        int w, h;
        std::vector<glm::vec3> points;
        bool zooms;
    };
    const Case cases[] = {
        {750, 1334, Fighters({-5.0f, 0.0f, 5.0f}, 24.0f), true},   // enemies at x = +-5 on a phone
        {750, 1334, Fighters({-7.0f, 6.5f}, 20.0f), true},         // the road's edges
        {750, 1334, Fighters({-1.0f, 1.0f}, 16.0f), false},        // a narrow fight needs nothing
        {1334, 750, Fighters({-5.0f, 0.0f, 5.0f}, 24.0f), false},  // a wide screen shows it as it is
        {750, 1334, Fighters({-3.0f, 3.0f}, 45.0f), true},         // far ahead: backs off to see it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at z " + std::to_string(c.points[0].z));
        engine::Screen::SetSize(c.w, c.h);
        engine::Scene scene;
        engine::Node* node = scene.CreateNode("Main Camera");
        auto* camera = node->AddComponent<engine::Camera>();
        FightView view;
        view.aspect = camera->Aspect();
        camera->fieldOfView = view.fovDegrees;
        const float followZ = 16.0f;
        const float zoom = FightFraming::ZoomToFit(view, followZ, c.points);
        EXPECT_EQ(zoom > 1.0f, c.zooms) << zoom;
        node->SetPosition(FightFraming::CameraAt(view, followZ, zoom));
        node->SetEulerAngles({view.pitchDegrees, 0.0f, 0.0f});
        for (const glm::vec3& p : c.points) {
            const glm::vec3 v = camera->WorldToViewportPoint(p);
            EXPECT_GT(v.z, 0.0f);
            EXPECT_GE(v.x, 0.0f);
            EXPECT_LE(v.x, 1.0f);
            EXPECT_GE(v.y, 0.0f);
            EXPECT_LE(v.y, 1.0f);
        }
        // The least zoom that does it: a step less leaves someone out.
        if (zoom > 1.0f) {
            node->SetPosition(FightFraming::CameraAt(view, followZ, zoom - 2.0f * FightFraming::kStep));
            bool allIn = true;
            for (const glm::vec3& p : c.points) {
                const glm::vec3 v = camera->WorldToViewportPoint(p);
                allIn = allIn && v.x >= 0.05f && v.x <= 0.95f && v.y >= 0.05f && v.y <= 0.95f;
            }
            EXPECT_FALSE(allIn);
        }
    }
    engine::Screen::SetSize(750, 1334);
}

}  // namespace
}  // namespace game
