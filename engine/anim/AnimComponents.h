#pragma once
// Registers the animation components ("Animator") with the component registry, so templates can
// name them. The application calls it once at start-up with the other registration functions.
namespace engine {

void RegisterAnimComponents();

}  // namespace engine
