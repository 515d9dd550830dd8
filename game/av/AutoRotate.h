#pragma once
// Turns its node steadily about one axis, after every per-frame update: halos, rings and other
// decorations of models and effects, set up on the template.
//   { "type": "AutoRotate", "em_Rotate": "Y" | 1, "space": "Self" | "World", "fRotateSpeed": 90 }
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class AutoRotate : public engine::Component {
public:
    enum class EM_RotateDir { X = 0, Y = 1, Z = 2 };
    enum class RotateSpace { Self, World };

    bool bIsRotate = true;
    EM_RotateDir em_Rotate = EM_RotateDir::X;
    RotateSpace space = RotateSpace::Self;  // about the node's own axes, or the world's
    float fRotateSpeed = 10.0f;             // degrees per second of game time

    void ReadProperties(const nlohmann::json& properties) override;
    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 axis_{1.0f, 0.0f, 0.0f};
};

}  // namespace game
