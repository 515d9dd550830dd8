/*
 * Finds whom a combatant should fight. The probe takes the opponents' layer from the combatant's
 * side, collects the colliders on it within range and passes them to the nearest-of search. It
 * relies on Charactor::InitState having put each side on its layer. Distances are measured between
 * node positions, not collider surfaces.
 */
#include "game/battle/CHelperTargeting.h"

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "game/battle/Charactor.h"

namespace game::CHelper {

namespace {
// Squared distances sort in the same order as real ones, so the root is spared; the result must
// not be compared with a range in plain units.
float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}
}  // namespace

uint32_t GetEnemyCampLayer(const Charactor& c) {
    return engine::Layers::Mask(c.curGroupType() == EM_GroupType::Enemy ? engine::Layers::Partner
                                                                        : engine::Layers::Enemy);
}

Charactor* GetCanAttackNearestCharactor(const Charactor& self, float range) {
    // One buffer for every probe: the AI asks many times a second.
    static std::vector<engine::BoxCollider*> found;
    const glm::vec3 pos = self.GetNode()->Position();
    // The buffer is shared by all calls, so its contents must be used before the next probe.
    engine::Physics::OverlapSphere(pos, range, GetEnemyCampLayer(self), found);
    if (found.empty()) return nullptr;
    return FindEnemyNearest(found, pos);
}

Charactor* FindEnemyNearest(const std::vector<engine::BoxCollider*>& arrColliders, const glm::vec3& pos) {
    Charactor* best = nullptr;
    float bestDistance = 0.0f;
    for (engine::BoxCollider* collider : arrColliders) {
        Charactor* c = collider ? collider->GetNode()->GetComponent<Charactor>() : nullptr;
        // A fallen combatant keeps its collider until DestroySelf, so the query can still return
        // it and the hit points decide.
        if (!c || c->fCurHp <= 0.0f) continue;
        const float d = DistanceSquared(c->GetNode()->Position(), pos);
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

// Expired entries are skipped, so a list holding nothing else gives null too. Hit points are not
// looked at: a dying combatant can be the answer.
Charactor* FindEnemyNearest(const std::vector<engine::Weak<Charactor>>& list, const glm::vec3& pos) {
    Charactor* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& weak : list) {
        Charactor* c = weak.Get();
        if (!c) continue;
        const float d = DistanceSquared(c->GetNode()->Position(), pos);
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace game::CHelper
