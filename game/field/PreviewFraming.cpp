/*
 * Measures a model in world space and works out how far back a camera must stand to show it whole.
 * ExtentOf supplies the radius that Distance takes.
 */
#include "game/field/PreviewFraming.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/MeshPart.h"
#include "engine/scene/Node.h"

namespace game {

PreviewExtent PreviewFraming::ExtentOf(const engine::Node& model) {
    std::vector<engine::MeshPart*> parts;
    model.GetComponentsInChildren(parts, true);
    // The bounds start inside out, so the first corner sets both.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const engine::MeshPart* part : parts) {
        const glm::mat4 world = part->GetNode()->WorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            // Each part counts as a unit cube about its node's origin, scaled and turned by its
            // world matrix.
            const glm::vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                  (corner & 4) ? 0.5f : -0.5f);
            const glm::vec3 p = glm::vec3(world * glm::vec4(local, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    if (parts.empty()) return {model.Position(), 0.0f};
    return {(lo + hi) * 0.5f, glm::length(hi - lo) * 0.5f};
}

float PreviewFraming::Distance(float radius, float fovDegrees, float aspect, float fill) {
    const float halfV = glm::radians(std::clamp(fovDegrees, 1.0f, 179.0f)) * 0.5f;
    const float halfH = std::atan(std::tan(halfV) * std::max(aspect, 0.01f));
    const float half = std::min(halfV, halfH);
    // The sine keeps the whole sphere inside the narrower half angle: radius 1 at 60 degrees,
    // aspect 1 and fill 1 gives 1 / 0.5 = 2, and fill 0.5 gives 4.
    return radius / (std::sin(half) * std::clamp(fill, 0.05f, 1.0f));
}

}  // namespace game
