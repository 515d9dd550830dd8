#pragma once
// Where a UI node's rectangle lies. "Canvas space" is the root canvas's own frame: canvas units,
// origin at the canvas centre, y up. A node's local frame has its origin at its pivot; its
// rectangle spans LocalMin()..LocalMax() there, and toCanvas maps that frame into canvas space
// (position, rotation and scale of every node on the way down included). Screen points are
// pixels with (0,0) at the bottom left, as the cameras give them; the draw list uses canvas units
// with (0,0) at the top left.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/ReferenceScreen.h"
#include "engine/render/UIDrawList.h"

namespace engine {
class Node;
}

namespace engine::ui {

// The root canvas a rectangle belongs to: its size and the screen pixels per canvas unit.
struct CanvasFrame {
    glm::vec2 size = ReferenceSize();
    float scale = 1.0f;

    glm::vec2 ToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scale + size * scale * 0.5f; }
    glm::vec2 FromScreen(glm::vec2 screenPoint) const { return (screenPoint - size * scale * 0.5f) / scale; }
    // Canvas space -> draw-list units (top-left origin, y down).
    glm::vec2 ToDraw(glm::vec2 canvasPoint) const {
        return {canvasPoint.x + size.x * 0.5f, size.y * 0.5f - canvasPoint.y};
    }
};

struct RectGeometry {
    glm::vec2 size{0.0f};  // width and height in the node's own units
    glm::vec2 pivot{0.5f};
    glm::mat3 toCanvas{1.0f};
    CanvasFrame frame;

    glm::vec2 LocalMin() const { return -pivot * size; }
    glm::vec2 LocalMax() const { return (glm::vec2(1.0f) - pivot) * size; }
    glm::vec2 ToCanvas(glm::vec2 local) const;
    glm::vec2 FromCanvas(glm::vec2 canvasPoint) const;
    // Bottom-left, top-left, top-right, bottom-right, in canvas space.
    void CanvasCorners(glm::vec2 out[4]) const;
    glm::vec2 CanvasCenter() const { return ToCanvas((LocalMin() + LocalMax()) * 0.5f); }
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;
    // The rectangle as the draw list wants it: centre-preserving size, rotation in degrees
    // (clockwise on screen) and whether it is mirrored left to right (a half turn about y, a
    // negative x scale) before that rotation; `rotation` and `mirrored` may be null. A mirror
    // is not a rotation: reduced to an angle alone it would draw the node upside down.
    UIRect DrawRect(float* rotation, bool* mirrored = nullptr) const;
    // The axis-aligned bounds in draw-list units.
    UIRect DrawBounds() const;
};

// The placement settings of a node's RectTransform, or the defaults of a node without one: a
// rectangle stretched over its parent's.
struct RectParams {
    glm::vec2 anchorMin{0.0f};
    glm::vec2 anchorMax{1.0f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{0.0f};
};
RectParams ParamsOf(const Node& node);

// A root canvas's own geometry.
RectGeometry CanvasGeometry(const CanvasFrame& frame);
// `child`'s geometry inside its parent's; `extraScale` scales it about its pivot (press feedback).
// `restScale` lays the child out as if its own scale were 1 (see IRaycastAtRestScale).
RectGeometry ChildGeometry(const RectGeometry& parent, const Node& child, float extraScale = 1.0f,
                           bool restScale = false);
// From the top-most canvas above `node` down to it. Without any canvas above, the top-most node
// stands for a canvas of the current screen.
RectGeometry GeometryOf(const Node& node);
// The geometry raycasts see: nodes that take the pointer at rest (IRaycastAtRestScale) count at
// scale 1. Where a tap must land to reach the node.
RectGeometry RaycastGeometryOf(const Node& node);

UIRect Intersect(const UIRect& a, const UIRect& b);
bool Contains(const UIRect& r, glm::vec2 drawPoint);

}  // namespace engine::ui
