/*
 * Answers sphere and ray queries by testing the live colliders one after another, so the cost
 * grows with their number. Each query first drops colliders by layer and state through Wanted,
 * then takes the world box and runs the distance or slab test on it. The results hold raw collider
 * pointers, which last only as long as the colliders do.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderList.h"
#include "engine/scene/Layers.h"

namespace engine {

uint32_t LayerMask::GetMask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    for (const char* name : names) mask |= Layers::Mask(Layers::NameToLayer(name));
    return mask;
}

uint32_t LayerMask::GetMask(const std::string& name) { return Layers::Mask(Layers::NameToLayer(name)); }

namespace {

bool Wanted(const BoxCollider* c, uint32_t layerMask) {
    return (Layers::Mask(c->Layer()) & layerMask) != 0 && c->Findable();
}

// Squared distance from a point to the box (0 inside).
float DistanceSquared(const OrientedBox& box, const glm::vec3& point) {
    const glm::vec3 d = point - box.centre;
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Projecting onto a box axis gives the offset in the box's own frame. With half size 1, an
        // offset of 3 lies 2 outside and adds 4; an offset within the half size adds nothing.
        float along = glm::dot(d, box.axis[i]);
        float outside = std::abs(along) - box.half[i];
        if (outside > 0.0f) sum += outside * outside;
    }
    return sum;
}

// Slab test in the box's frame: the entry distance along a unit direction, and the entry face.
bool EnterBox(const OrientedBox& box, const glm::vec3& origin, const glm::vec3& dir, float& tEnter, glm::vec3& normal) {
    const glm::vec3 d = origin - box.centre;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(d, box.axis[i]);
        const float v = glm::dot(dir, box.axis[i]);
        // A ray almost parallel to a pair of faces would divide by nearly zero. It stays between
        // them for its whole length or misses the box.
        if (std::abs(v) < 1e-8f) {
            if (std::abs(o) > box.half[i]) return false;
            continue;
        }
        // With o = -5, half size 1 and v = 1, t1 is 4 and t2 is 6, and the ray enters by the
        // negative face. With o = 5 and v = -1 they come out as 6 and 4, so the swap also turns
        // the normal to the positive face.
        float t1 = (-box.half[i] - o) / v;
        float t2 = (box.half[i] - o) / v;
        glm::vec3 n = -box.axis[i];
        if (t1 > t2) {
            std::swap(t1, t2);
            n = box.axis[i];
        }
        // The ray is inside the box only once it has entered all the slabs, so the latest entry
        // counts, and the earliest exit ends it. An entry past the exit is a miss.
        if (t1 > tMin) {
            tMin = t1;
            normal = n;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (tMin < 0.0f) return false;  // behind the origin, or the origin is inside
    tEnter = tMin;
    return true;
}

}  // namespace

void Physics::OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask, std::vector<BoxCollider*>& out) {
    out.clear();
    // Written as a negation so that a NaN radius is turned away too; a negative one would become
    // positive when squared.
    if (!(radius >= 0.0f)) return;
    const float r2 = radius * radius;
    for (BoxCollider* c : physics_detail::Colliders()) {
        if (!Wanted(c, layerMask)) continue;
        if (DistanceSquared(c->WorldBox(), centre) <= r2) out.push_back(c);
    }
}

std::vector<BoxCollider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask) {
    std::vector<BoxCollider*> out;
    OverlapSphere(centre, radius, layerMask, out);
    return out;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    const float length = glm::length(ray.direction);
    // The slab test needs a unit direction for its distances to be world units; a zero or NaN
    // direction has none.
    if (!(length > 0.0f)) return false;
    const glm::vec3 dir = ray.direction / length;
    bool found = false;
    // A box entered at exactly maxDistance still counts. The caller's hit is left untouched when
    // nothing is found.
    float best = maxDistance;
    for (BoxCollider* c : physics_detail::Colliders()) {
        if (!Wanted(c, layerMask)) continue;
        float t = 0.0f;
        glm::vec3 normal(0.0f);
        if (!EnterBox(c->WorldBox(), ray.origin, dir, t, normal)) continue;
        // Strictly nearer only: the earlier-made collider keeps a tie.
        if (t > best || (found && t >= best)) continue;
        best = t;
        found = true;
        hit.collider = c;
        hit.distance = t;
        hit.point = ray.origin + dir * t;
        hit.normal = normal;
    }
    return found;
}

size_t Physics::ColliderCount() { return physics_detail::Colliders().size(); }

}  // namespace engine
