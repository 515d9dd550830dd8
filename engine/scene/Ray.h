#pragma once
// A half-line in world space: what a camera casts through a screen point and what physics ray
// casts take. One definition for both, so picking can hand a camera's ray to physics as it is.
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // the camera gives unit length; physics does not need it
};

}  // namespace engine
