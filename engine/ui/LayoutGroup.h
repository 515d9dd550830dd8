#pragma once
// Lines up the active children of a node one after another, left to right or top to bottom,
// with padding and spacing, aligned across the line; with fitContent the node grows along the
// line to hold them all (a scroll view's content). Children keep their own sizes. Layouts are
// applied every frame before input and drawing, and on demand (RebuildSubtree) when code needs
// the positions at once.
//   { "type": "LayoutGroup", "axis": "horizontal" | "vertical", "spacing": 10,
//     "padding": [left, right, top, bottom], "childAlignment": "MiddleCenter", "fitContent": true }
#include <glm/vec4.hpp>

#include "engine/render/UIDrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LayoutGroup : public Component {
public:
    Axis axis = Axis::Horizontal;
    float spacing = 0.0f;
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    TextAlign childAlignment = TextAlign::UpperLeft;
    bool fitContent = false;

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }

    // Places the children of this node.
    void Apply();
    // Applies every enabled layout at or below `root`, inner ones first.
    static void RebuildSubtree(Node& root);
    // The same for the frame's pass over a root canvas: which layouts its tree holds is kept
    // while the tree's shape (Node::ShapeStamp) stays the same, so a frame applies them without
    // walking the tree.
    static void RebuildCanvas(Node& root);
};

}  // namespace engine::ui
