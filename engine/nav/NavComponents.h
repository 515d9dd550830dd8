#pragma once
// Registers the navigation components ("NavSurface", "NavMeshAgent", "NavMeshObstacle") with the
// component registry, so templates can name them. The application calls it once at start-up.
namespace engine {

void RegisterNavComponents();

}  // namespace engine
