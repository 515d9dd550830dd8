#pragma once
// The arc along which captive and airship roles fly to their slot: a Bezier curve through
// control points, evaluated by repeated linear interpolation. Used by RoleCompose.
#include <glm/vec3.hpp>
#include <vector>

namespace game::Tools {

class Bezier {
public:
    // `count` control points from `start` to `end`; the ones between stand at the absolute height
    // `height` (with 3 points, the middle one lies above the midpoint of start and end).
    void SetPos(const glm::vec3& start, const glm::vec3& end, float height, int count);
    // The point at `t` (clamped to 0..1); (0, 0, 0) without control points.
    glm::vec3 GetPos(float t) const;

    const std::vector<glm::vec3>& ControlPoints() const { return m_ctrlPoints; }

private:
    std::vector<glm::vec3> m_ctrlPoints;
    mutable std::vector<glm::vec3> m_scratch;  // reused by GetPos, so a flight allocates once
};

}  // namespace game::Tools
