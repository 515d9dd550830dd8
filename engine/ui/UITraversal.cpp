#include "engine/ui/UITraversal.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

float DrawScaleOf(const Node& node) {
    float s = 1.0f;
    for (auto& c : node.Components()) {
        if (!c->Enabled() || c->IsDestroyPending()) continue;
        if (auto* m = dynamic_cast<const IDrawModifier*>(c.get())) s *= m->DrawScale();
    }
    return s;
}

bool TakesPointerAtRest(const Node& node) {
    for (auto& c : node.Components())
        if (dynamic_cast<const IRaycastAtRestScale*>(c.get()) && c->Enabled() && !c->IsDestroyPending()) return true;
    return false;
}

bool Clips(const Node& node) {
    for (auto& c : node.Components())
        if (auto* r = dynamic_cast<const RectClip*>(c.get()); r && r->Enabled() && !r->IsDestroyPending()) return true;
    return false;
}

void Visit(Node& node, const RectGeometry& geometry, CanvasGroup::State groups, UIRect clip,
           UITraversal::Purpose purpose, const UITraversal::Visitor& visit) {
    CanvasGroup::Apply(node, groups);
    visit(NodeVisit{&node, geometry, groups, clip});
    if (Clips(node)) clip = Intersect(clip, geometry.DrawBounds());
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (!child || !child->ActiveSelf() || child->IsDestroyPending()) continue;
        const bool draw = purpose == UITraversal::Purpose::Draw;
        RectGeometry g =
            ChildGeometry(geometry, *child, draw ? DrawScaleOf(*child) : 1.0f, !draw && TakesPointerAtRest(*child));
        Visit(*child, g, groups, clip, purpose, visit);
    }
}

}  // namespace

void UITraversal::WalkCanvas(const Canvas& canvas, Purpose purpose, const Visitor& visit) {
    Node* root = canvas.GetNode();
    if (!root || !root->ActiveInHierarchy()) return;
    RectGeometry g = CanvasGeometry(canvas.Frame());
    // Groups above a root canvas (there should be none) still count.
    CanvasGroup::State groups;
    if (root->Parent()) groups = CanvasGroup::StateAt(*root->Parent());
    Visit(*root, g, groups, UIRect{-1e9f, -1e9f, 2e9f, 2e9f}, purpose, visit);
}

void UITraversal::Walk(const Scene& scene, Purpose purpose, const Visitor& visit) {
    for (Canvas* canvas : Canvas::RootCanvases(scene)) WalkCanvas(*canvas, purpose, visit);
}

}  // namespace engine::ui
