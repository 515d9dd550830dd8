#pragma once
// Registers the physics components ("BoxCollider") with the component registry, so templates can
// name them. The application calls it once at start-up with the other registration functions.
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
