/*
 * Scales the planes once at construction, so each sphere test is at most six signed distances
 * compared with the radius.
 */
#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix (glm stores columns).
    glm::vec4 row[4];
    for (int i = 0; i < 4; ++i) row[i] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    // A point is inside when -w <= x, so (row3 + row0) · p >= 0; x <= w gives row3 - row0.
    planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (glm::vec4& p : planes_) {
        const float length = glm::length(glm::vec3(p));
        // Dividing w too keeps the plane in place and makes distances comparable with a radius.
        if (length > 0.0f) p /= length;
    }
}

bool Frustum::MayContain(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    // A sphere just outside a corner can still pass.
    return true;
}

}  // namespace engine
