#pragma once
// Registers the render library's components ("MeshPart", "Camera", "Light") with the component
// registry, so templates can name them. The application calls it once at start-up.
namespace engine {

void RegisterRenderComponents();

}  // namespace engine
