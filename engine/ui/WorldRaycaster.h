#pragma once
// What a finger touches in the 3D world: a ray from the main camera through the screen point,
// against the box colliders on the layers that camera draws. The event system asks it when no UI
// graphic lies under the finger, so a world object with a pointer receiver on its collider's node
// (or above it) gets down, up and click like a button does - the airship's tap comes this way.
#include <glm/vec2.hpp>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::ui {

class WorldRaycaster {
public:
    // screenPoint: pixels, (0,0) bottom left. The node of the nearest collider hit, or null (also
    // when the scene has no main camera).
    static Node* Raycast(const Scene& scene, glm::vec2 screenPoint);
};

}  // namespace engine::ui
