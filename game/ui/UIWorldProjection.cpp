/*
 * Holds one shared pair of projection functions that Set replaces together and Reset empties; the
 * two query methods forward to them.
 */
#include "game/ui/UIWorldProjection.h"

namespace game {
namespace {
UIWorldProjection::Projector& Current() {
    static UIWorldProjection::Projector projector;
    return projector;
}
// The negative z marks the point as behind the camera.
const glm::vec3 kBehind(0.0f, 0.0f, -1.0f);
}  // namespace

void UIWorldProjection::Set(Projector projector) { Current() = std::move(projector); }
void UIWorldProjection::Reset() { Current() = Projector{}; }
// Needs both functions, though each query checks only its own.
bool UIWorldProjection::Available() { return Current().worldToScreen && Current().worldToViewport; }

glm::vec3 UIWorldProjection::WorldToScreenPoint(const glm::vec3& world) {
    return Current().worldToScreen ? Current().worldToScreen(world) : kBehind;
}

glm::vec3 UIWorldProjection::WorldToViewportPoint(const glm::vec3& world) {
    return Current().worldToViewport ? Current().worldToViewport(world) : kBehind;
}

}  // namespace game
