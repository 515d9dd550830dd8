#pragma once
// Which graphics lie under a screen point, top-most first (the last drawn is on top). A graphic
// counts when it is enabled and a raycast target, its node is active, the point is inside its
// rectangle and inside the clip of the scroll views around it, every canvas group above it
// blocks raycasts, and every raycast filter on its node accepts the point.
#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::ui {

class Graphic;

struct RaycastHit {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
};

class UIRaycaster {
public:
    // screenPoint: pixels, (0,0) bottom left.
    static std::vector<RaycastHit> RaycastAll(const Scene& scene, glm::vec2 screenPoint);
    // The top-most hit's node, or null.
    static Node* Raycast(const Scene& scene, glm::vec2 screenPoint);
};

}  // namespace engine::ui
