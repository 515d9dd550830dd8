/*
 * Pairs each component type with a fixed name string, so the string, not the class name, is what a
 * template has to match.
 */
#include "engine/nav/NavComponents.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterNavComponents() {
    ComponentRegistry::Register<NavSurface>("NavSurface");
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
    ComponentRegistry::Register<NavMeshObstacle>("NavMeshObstacle");
}

}  // namespace engine
