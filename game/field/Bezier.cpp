/*
 * Builds control points in SetPos and evaluates the curve in GetPos by blending neighbours until
 * one point is left.
 */
#include "game/field/Bezier.h"

#include <algorithm>
#include <glm/common.hpp>

namespace game::Tools {

void Bezier::SetPos(const glm::vec3& start, const glm::vec3& end, float height, int count) {
    m_ctrlPoints.clear();
    if (count <= 0) return;
    if (count == 1) {
        m_ctrlPoints.push_back(start);
        return;
    }
    m_ctrlPoints.resize(static_cast<size_t>(count));
    const float parts = static_cast<float>(count - 1);
    // With 3 points, x from 2 to 6 gives (2 + 6) / 2 = 4.
    const glm::vec3 between((start.x + end.x) / parts, height, (start.z + end.z) / parts);
    for (int i = 1; i + 1 < count; ++i) m_ctrlPoints[static_cast<size_t>(i)] = between;
    m_ctrlPoints.front() = start;
    m_ctrlPoints.back() = end;
}

glm::vec3 Bezier::GetPos(float t) const {
    if (m_ctrlPoints.empty()) return glm::vec3(0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    m_scratch.assign(m_ctrlPoints.begin(), m_ctrlPoints.end());
    // Each pass leaves one point fewer. Heights 0, 4, 0 at t = 0.5 become 2, 2 and then 2, so the
    // arc peaks below the control height.
    for (size_t n = m_scratch.size(); n > 1; --n)
        for (size_t k = 0; k + 1 < n; ++k) m_scratch[k] = glm::mix(m_scratch[k], m_scratch[k + 1], t);
    return m_scratch.front();
}

}  // namespace game::Tools
