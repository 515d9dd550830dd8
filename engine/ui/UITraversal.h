#pragma once
// The one walk over the UI that drawing and raycasting share, so what is hit is exactly what is
// drawn: root canvases in sort order, then each tree depth first, parents before children and
// siblings in order, skipping inactive nodes. Each visited node comes with its geometry, the
// canvas-group state above it and the clip rectangle around it.
#include <functional>

#include "engine/render/UIDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectGeometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::ui {

class Canvas;

struct NodeVisit {
    Node* node;
    const RectGeometry& geometry;
    const CanvasGroup::State& groups;
    UIRect clip;  // draw-list units
};

class UITraversal {
public:
    // Drawing applies the press feedback scales of buttons; raycasts use the resting layout so a
    // pressed button does not shrink away from under the finger.
    enum class Purpose { Draw, Raycast };
    using Visitor = std::function<void(const NodeVisit&)>;

    static void Walk(const Scene& scene, Purpose purpose, const Visitor& visit);
    static void WalkCanvas(const Canvas& canvas, Purpose purpose, const Visitor& visit);
};

}  // namespace engine::ui
