/*
 * Reads the axis, space and speed from the template, turns the axis choice into a vector in Start,
 * and adds a small rotation in each LateUpdate. The step is scaled by game time, so the speed does
 * not depend on the frame rate.
 */
#include "game/av/AutoRotate.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace game {
namespace {
[[noreturn]] void Bad(const std::string& what) { throw nlohmann::json::other_error::create(501, what, nullptr); }
}  // namespace

void AutoRotate::ReadProperties(const nlohmann::json& p) {
    bIsRotate = p.value("bIsRotate", bIsRotate);
    fRotateSpeed = p.value("fRotateSpeed", fRotateSpeed);
    if (auto it = p.find("em_Rotate"); it != p.end()) {
        // -1 marks an unusable value: "Y" gives 1, while 3, 1.5 or "y" all end in the error below.
        int dir = -1;
        if (it->is_number_integer()) dir = it->get<int>();
        if (it->is_string()) {
            const std::string s = it->get<std::string>();
            dir = s == "X" ? 0 : s == "Y" ? 1 : s == "Z" ? 2 : -1;
        }
        if (dir < 0 || dir > 2) Bad("\"em_Rotate\" must be X, Y or Z (0, 1, 2), not " + it->dump());
        em_Rotate = static_cast<EM_RotateDir>(dir);
    }
    if (auto it = p.find("space"); it != p.end()) {
        const std::string s = it->is_string() ? it->get<std::string>() : std::string();
        if (s == "Self")
            space = RotateSpace::Self;
        else if (s == "World")
            space = RotateSpace::World;
        else
            Bad("\"space\" must be Self or World, not " + it->dump());
    }
}

// Changing em_Rotate after this has run does not change the axis.
void AutoRotate::Start() {
    switch (em_Rotate) {
        case EM_RotateDir::X: axis_ = {1, 0, 0}; break;
        case EM_RotateDir::Y: axis_ = {0, 1, 0}; break;
        case EM_RotateDir::Z: axis_ = {0, 0, 1}; break;
    }
}

void AutoRotate::LateUpdate() {
    if (!bIsRotate) return;
    // At 90 degrees per second a 0.02 s frame turns 1.8 degrees; with time stopped the step is 0
    // and the node is left untouched.
    const float degrees = fRotateSpeed * engine::Time::DeltaTime();
    if (degrees == 0.0f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), axis_);
    engine::Node* node = GetNode();
    // The side of the product picks the space: on the right the turn is about the node's own,
    // already tilted axis, on the left about the fixed world axis.
    if (space == RotateSpace::Self)
        node->SetLocalRotation(node->LocalRotation() * turn);
    else
        node->SetRotation(turn * node->Rotation());
}

}  // namespace game
