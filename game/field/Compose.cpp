/*
 * Weak handles let each call skip a role that is already gone.
 */
#include "game/field/Compose.h"

#include <glm/geometric.hpp>

#include "engine/scene/Node.h"

namespace game {

void Compose::StartCompose() {
    if (RoleCompose* a = one.Get()) a->Compose();
    if (RoleCompose* b = two.Get()) b->Compose();
}

bool Compose::IsArriveCenter() const {
    RoleCompose* a = one.Get();
    RoleCompose* b = two.Get();
    if (!a || !b) return false;
    const glm::vec3 d = a->GetNode()->Position() - b->GetNode()->Position();
    // Squared lengths save a square root: roles 0.15 apart give 0.0225, which is below 0.04, so
    // they have met.
    return glm::dot(d, d) < 0.2f * 0.2f;
}

void Compose::Destroy() {
    if (RoleCompose* a = one.Get()) a->DestroySelf();
    if (RoleCompose* b = two.Get()) b->DestroySelf();
}

}  // namespace game
