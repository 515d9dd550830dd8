#pragma once
// The rectangle of a UI node, placed inside its parent's rectangle. The anchors (0..1 of the
// parent, (0,0) bottom left) fix a point or a stretched area of the parent; the size delta adds
// to the anchored area's size; the pivot (0..1 of the node's own rectangle) is the point that
// sits at the anchored position and about which the node turns and scales. The node's local
// position IS the anchored position (x, y), so moving a UI node and moving its anchored position
// are the same thing; its local scale and rotation apply about the pivot.
//   { "type": "RectTransform", "anchor": "center" | "stretch" | "top" | ..., "anchorMin": [x, y],
//     "anchorMax": [x, y], "pivot": [x, y], "size": [w, h], "offsetMin": [l, b], "offsetMax": [-r, -t] }
// A node without a RectTransform below a canvas covers its parent's rectangle.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectGeometry.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // Both edges' offsets from the anchors: (left, bottom) and (right, top) as signed distances.
    void SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax);

    // Computed afresh from the root canvas down, so it is always current.
    RectGeometry Geometry() const;
    glm::vec2 RectSize() const { return Geometry().size; }
    // Sets the size along one axis, keeping the anchors (the size delta absorbs the change).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in screen pixels ((0,0) bottom left, z 0): bottom-left, top-left, top-right,
    // bottom-right.
    void GetWorldCorners(glm::vec3 out[4]) const;
    glm::vec2 ScreenCenter() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // The point in this node's local frame (origin at the pivot, y up) under a screen point.
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
};

}  // namespace engine::ui
