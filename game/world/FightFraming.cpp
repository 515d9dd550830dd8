/*
 * Finds how far the battle camera must back off by trying growing zooms and projecting every point
 * against the picture's edges. It keeps no state, so callers smooth the result themselves.
 */
#include "game/world/FightFraming.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace game {
namespace {

bool AllInView(const FightView& view, const glm::vec3& camera, const std::vector<glm::vec3>& points) {
    const float pitch = glm::radians(view.pitchDegrees);
    // Pitched down about x: forward leans to -y, up leans to +z; right stays +x.
    const glm::vec3 forward(0.0f, -std::sin(pitch), std::cos(pitch));
    const glm::vec3 up(0.0f, std::cos(pitch), std::sin(pitch));
    const float tanV = std::tan(glm::radians(view.fovDegrees) * 0.5f);
    const float tanH = tanV * view.aspect;
    for (const glm::vec3& p : points) {
        const glm::vec3 rel = p - camera;
        const float depth = glm::dot(rel, forward);
        // Points behind the camera or almost touching it count as out of view.
        if (depth <= 0.1f) return false;
        // The half width grows with depth: at 40 degrees, aspect 0.5625 and depth 20 it is about
        // 4.1, of which the margin leaves about 3.7.
        if (std::abs(rel.x) > depth * tanH * FightFraming::kMargin) return false;
        if (std::abs(glm::dot(rel, up)) > depth * tanV * FightFraming::kMargin) return false;
    }
    return true;
}

}  // namespace

glm::vec3 FightFraming::CameraAt(const FightView& view, float followZ, float zoom) {
    return {0.0f, view.height * zoom, followZ - view.offset * zoom};
}

float FightFraming::ZoomToFit(const FightView& view, float followZ, const std::vector<glm::vec3>& points) {
    // With no points the first try succeeds and the zoom stays 1.
    for (float zoom = 1.0f; zoom < kMaxZoom; zoom += kStep)
        if (AllInView(view, CameraAt(view, followZ, zoom), points)) return zoom;
    return kMaxZoom;
}

}  // namespace game
