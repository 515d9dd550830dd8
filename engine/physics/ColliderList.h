#pragma once
// Every live box collider in creation order; internal to engine/physics. Colliders enter on
// construction and leave on destruction, so the order is the order they were made.
#include <vector>

namespace engine {

class BoxCollider;

namespace physics_detail {
std::vector<BoxCollider*>& Colliders();
}

}  // namespace engine
