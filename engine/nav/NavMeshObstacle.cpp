#include "engine/nav/NavMeshObstacle.h"

#include <nlohmann/json.hpp>

#include "engine/nav/NavWorld.h"

namespace engine {

void NavMeshObstacle::ReadProperties(const nlohmann::json& p) {
    radius = p.value("radius", radius);
    height = p.value("height", height);
    carving = p.value("carving", carving);
    if (p.value("shape", std::string("capsule")) == "box") shape = Shape::Box;
    if (auto it = p.find("enabled"); it != p.end() && it->is_boolean()) SetEnabled(it->get<bool>());
}

// Freed without OnDisable (a node that never left its scene properly): the crowd forgets it anyway.
NavMeshObstacle::~NavMeshObstacle() { NavWorld::Instance().Remove(this); }

void NavMeshObstacle::OnEnable() { NavWorld::Instance().Add(this); }

void NavMeshObstacle::OnDisable() { NavWorld::Instance().Remove(this); }

}  // namespace engine
