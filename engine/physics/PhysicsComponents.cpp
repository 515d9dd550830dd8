/*
 * Ties the name "BoxCollider" to its type in the component registry.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() { ComponentRegistry::Register<BoxCollider>("BoxCollider"); }

}  // namespace engine
