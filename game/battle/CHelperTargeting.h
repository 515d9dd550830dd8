#pragma once
// CHelper's targeting helpers for the combat AI: the opponents' physics layer, the nearest living
// opponent within a radius (an overlap query), and the nearest of a set of colliders or of a list
// of combatants. Equal distances go to the one found first, so seeded battles repeat.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class BoxCollider;
}

namespace game {
class Charactor;
}

namespace game::CHelper {

// The layer mask of c's opponents: "Partner" for an enemy, "Enemy" for everyone else.
uint32_t GetEnemyCampLayer(const Charactor& c);
// The nearest living opponent whose collider is within `range` of self; null when none.
Charactor* GetCanAttackNearestCharactor(const Charactor& self, float range);
// Among the colliders whose combatant lives, the nearest to pos; null if every one is dead.
Charactor* FindEnemyNearest(const std::vector<engine::BoxCollider*>& arrColliders, const glm::vec3& pos);
// The nearest combatant of the list to pos, alive or not; null for an empty list.
Charactor* FindEnemyNearest(const std::vector<engine::Weak<Charactor>>& list, const glm::vec3& pos);

}  // namespace game::CHelper
