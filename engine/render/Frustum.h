#pragma once
// The six planes of a camera's view volume, taken from its view-projection matrix, and a sphere
// test against them: what lies wholly outside a camera's view is not sent to be drawn. Used by
// the scene drawer for every camera; pure math, so tests check it without GL.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Frustum {
public:
    // Planes of a matrix whose clip volume is -w <= x, y, z <= w.
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes.
    bool MayContain(const glm::vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // xyz: inward normal (unit), w: offset
};

}  // namespace engine
