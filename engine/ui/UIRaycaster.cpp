/*
 * Hit-testing is the draw walk run with resting layout. RaycastAll gathers each graphic that
 * passes its tests in drawing order and then turns the list round, so the front entry is the one
 * seen on top. Raycast takes just that entry's node.
 */
#include "engine/ui/UIRaycaster.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UITraversal.h"

namespace engine::ui {
namespace {
// One refusal is enough, and a node without live filters accepts. Filters get the screen point,
// not the canvas point.
bool FiltersAccept(const Node& node, glm::vec2 screenPoint) {
    for (auto& c : node.Components()) {
        if (!c->Enabled() || c->IsDestroyPending()) continue;
        if (auto* f = dynamic_cast<const IRaycastFilter*>(c.get()); f && !f->IsRaycastLocationValid(screenPoint))
            return false;
    }
    return true;
}
}  // namespace

std::vector<RaycastHit> UIRaycaster::RaycastAll(const Scene& scene, glm::vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    UITraversal::Walk(scene, UITraversal::Purpose::Raycast, [&](const NodeVisit& v) {
        // Skips this node alone: the walk still goes on to its children with their own group
        // state.
        if (!v.groups.blocksRaycasts) return;
        const glm::vec2 canvasPoint = v.geometry.frame.FromScreen(screenPoint);
        for (auto& c : v.node->Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->raycastTarget || !g->Enabled() || g->IsDestroyPending()) continue;
            if (!v.geometry.ContainsCanvasPoint(canvasPoint)) continue;
            // The clip is kept in draw-list units, so the canvas point is converted before the
            // comparison.
            if (!Contains(v.clip, v.geometry.frame.ToDraw(canvasPoint))) continue;
            if (!FiltersAccept(*v.node, screenPoint)) continue;
            hits.push_back({v.node, g});
        }
    });
    // Drawn A, B, C becomes C, B, A.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Node* UIRaycaster::Raycast(const Scene& scene, glm::vec2 screenPoint) {
    auto hits = RaycastAll(scene, screenPoint);
    return hits.empty() ? nullptr : hits.front().node;
}

}  // namespace engine::ui
