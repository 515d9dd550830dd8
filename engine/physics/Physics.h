#pragma once
// Physics queries over every box collider in existence: a sphere overlap and a ray cast, both
// filtered by a layer mask. Results come in collider creation order (the overlap) or nearest
// first with creation order breaking ties (the ray), so seeded runs repeat exactly. Used by the
// combat AI (targets around a combatant) and by world picking (what a tap hits).
#include <cstdint>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Ray.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};   // where the ray enters the box
    glm::vec3 normal{0.0f};  // outward normal of the face entered
    float distance = 0.0f;   // from the ray's origin, in world units
};

// Masks from layer names; unknown names add nothing.
struct LayerMask {
    static uint32_t GetMask(std::initializer_list<const char*> names);
    static uint32_t GetMask(const std::string& name);
};

class Physics {
public:
    // Colliders whose box touches or contains the sphere, in creation order. Appends to `out`
    // after clearing it, so a caller can keep one buffer across frames.
    static void OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask,
                              std::vector<BoxCollider*>& out);
    static std::vector<BoxCollider*> OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask);

    // The nearest box the ray enters within maxDistance. A ray that starts inside a box does not
    // hit that box (it would hide everything beyond it). False when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask);

    // Number of colliders alive (findable or not); for tests.
    static size_t ColliderCount();
};

}  // namespace engine
