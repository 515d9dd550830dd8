/*
 * The agent stores a goal and tuning values, and NavWorld does the walking: its step reads them
 * and writes back position, velocity and remaining distance. SetDestination merely lowers flags
 * that the step looks at. Enabling and disabling join and leave the world's list of agents.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/nav/NavWorld.h"
#include "engine/scene/Node.h"

namespace engine {

// On failure the earlier destination stays in force.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    NavWorld& world = NavWorld::Instance();
    glm::vec3 onMesh;
    if (!IsOnNavMesh() || !world.NearestPoint(target, onMesh)) return false;
    // A new goal, or the old one moved: the crowd is asked again on its next step.
    if (!hasDestination_ || glm::distance(onMesh, destination_) > 0.01f) {
        requested_ = false;
        arrived_ = false;
    }
    hasDestination_ = true;
    destination_ = onMesh;
    const glm::vec3 at = GetNode()->Position();
    // A straight-line estimate, so that RemainingDistance answers at once; the next step replaces
    // it.
    remaining_ = std::hypot(at.x - onMesh.x, at.z - onMesh.z);
    return true;
}

float NavMeshAgent::RemainingDistance() const { return hasDestination_ ? remaining_ : 0.0f; }

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    remaining_ = 0.0f;
    arrived_ = false;
}

// Absent keys keep the current values.
void NavMeshAgent::ReadProperties(const nlohmann::json& p) {
    speed = p.value("speed", speed);
    stoppingDistance = p.value("stoppingDistance", stoppingDistance);
    radius = p.value("radius", radius);
    height = p.value("height", height);
    baseOffset = p.value("baseOffset", baseOffset);
    angularSpeed = p.value("angularSpeed", angularSpeed);
    acceleration = p.value("acceleration", acceleration);
    avoidancePriority = p.value("avoidancePriority", avoidancePriority);
    autoRepath = p.value("autoRepath", autoRepath);
    if (auto it = p.find("enabled"); it != p.end() && it->is_boolean()) SetEnabled(it->get<bool>());
}

// Freed without OnDisable (a node that never left its scene properly): the crowd forgets it anyway.
NavMeshAgent::~NavMeshAgent() { NavWorld::Instance().Remove(this); }

void NavMeshAgent::OnEnable() { NavWorld::Instance().Add(this); }

// The goal is dropped, so an agent enabled again stands until SetDestination is called.
void NavMeshAgent::OnDisable() {
    NavWorld::Instance().Remove(this);
    hasDestination_ = false;
    arrived_ = false;
}

}  // namespace engine
