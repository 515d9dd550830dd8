/*
 * Keeps the list of live box colliders and turns each one's local centre and size into a
 * world-space box. The constructor appends the collider to the shared list and the destructor
 * takes it out, so no collider may be made or destroyed while a query loops over that list.
 * WorldBox reads the node's matrix on each call and caches nothing.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <nlohmann/json.hpp>

#include "engine/physics/ColliderList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace physics_detail {
std::vector<BoxCollider*>& Colliders() {
    // Built at the first call, so even a collider made during static initialisation finds a list.
    static std::vector<BoxCollider*> all;
    return all;
}
}  // namespace physics_detail

namespace {
uint64_t nextCreationIndex = 0;

glm::vec3 ReadVec3(const nlohmann::json& j, const char* key, glm::vec3 fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // A single number fills all three components: 2 gives (2, 2, 2).
    if (it->is_number()) return glm::vec3(it->get<float>());
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
        throw nlohmann::json::other_error::create(501, std::string("bad ") + key + " " + it->dump(), nullptr);
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}
}  // namespace

BoxCollider::BoxCollider() : creationIndex_(nextCreationIndex++) { physics_detail::Colliders().push_back(this); }

BoxCollider::~BoxCollider() {
    auto& all = physics_detail::Colliders();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool BoxCollider::Findable() const { return IsActiveAndEnabled(); }

int BoxCollider::Layer() const { return GetNode() ? GetNode()->Layer() : 0; }

OrientedBox BoxCollider::WorldBox() const {
    OrientedBox box;
    const Node* node = GetNode();
    if (!node) {
        box.centre = center;
        box.half = glm::abs(size) * 0.5f;
        return box;
    }
    const glm::mat4 world = node->WorldMatrix();
    box.centre = glm::vec3(world * glm::vec4(center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        glm::vec3 column(world[i]);
        float length = glm::length(column);
        // A column's length is the scale on that axis: column (0, 0, 2) with size 3 gives axis (0,
        // 0, 1) and half size 3. An axis scaled to zero has no direction, so the plain unit axis
        // stands in and the half size is 0.
        box.axis[i] = length > 0.0f ? column / length : glm::vec3(i == 0, i == 1, i == 2);
        box.half[i] = std::abs(size[i]) * length * 0.5f;
    }
    return box;
}

void BoxCollider::ReadProperties(const nlohmann::json& p) {
    center = ReadVec3(p, "center", center);
    size = ReadVec3(p, "size", size);
    if (auto it = p.find("enabled"); it != p.end() && it->is_boolean()) SetEnabled(it->get<bool>());
}

}  // namespace engine
