#pragma once
// Where a preview camera stands so that its model fills the picture: the model's extent is the
// union of its parts (every part fits the unit cube around its node, scaled by the node), and the
// camera backs off along its view until the sphere around that extent fits the narrower of the
// two fields of view, with a margin.
#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace game {

struct PreviewExtent {
    glm::vec3 centre{0.0f};  // world space
    float radius = 0.0f;     // of the sphere around the parts' boxes; 0 when there are none
};

class PreviewFraming {
public:
    static constexpr float kFill = 0.8f;  // share of the picture's half-height the sphere fills

    // The parts below `model` (itself included), active or not.
    static PreviewExtent ExtentOf(const engine::Node& model);
    // How far from the centre a camera of vertical field of view `fovDegrees` and aspect
    // (width / height) `aspect` stands to show a sphere of `radius` at `fill` of its view.
    static float Distance(float radius, float fovDegrees, float aspect, float fill = kFill);
};

}  // namespace game
