#pragma once
// Conversions between screen pixels and the UI's reference canvas (750 units wide, origin at the
// centre, y up). These are the screen-point helpers of the shared helper collection; it forwards
// to them.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Node;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace game {

class UIScreenPoint {
public:
    // A screen point (pixels, (0,0) bottom left) in reference-canvas units from the screen centre:
    // both axes scaled by 750 / screen width.
    static glm::vec2 RealScreenPoint(glm::vec2 p);
    // Only y rescaled, by (750 / 1334) / (screen width / height).
    static glm::vec3 RealScreenPoint(glm::vec3 p);
    // A UI "world" position (screen pixels, x and y) in the canvas's own space.
    static glm::vec2 WorldToCanvasPos(const engine::ui::Canvas* canvas, glm::vec3 world);
    // A node's position on the UI root's canvas as (x, y, 0): its pivot for UI nodes.
    static glm::vec3 PosToCanvasPoint(const engine::Node* node);
};

}  // namespace game
