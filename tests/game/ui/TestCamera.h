#pragma once
// The main camera for tests that place UI over the 3D world: at (0, 0, -90) looking along +z, with
// the field of view that shows the plane z = 10 (100 units ahead) at ten pixels per world unit
// around the centre of the 750 x 1334 screen. Whatever lies at z < -90 is behind it.
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game::test {

constexpr float kPictureDepth = 10.0f;  // the z of the ten-pixels-a-unit plane

inline engine::Camera* PlacePictureCamera(engine::Scene& scene) {
    engine::Node* node = scene.CreateNode("Main Camera");
    node->SetPosition({0.0f, 0.0f, kPictureDepth - 100.0f});
    auto* camera = node->AddComponent<engine::Camera>();
    // Half the screen's height, 667 pixels, spans 66.7 units at 100 units' distance.
    camera->fieldOfView = glm::degrees(2.0f * std::atan(66.7f / 100.0f));
    return camera;
}

}  // namespace game::test
