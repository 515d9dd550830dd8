#include "engine/ui/UITraversal.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

// The draw scale of a node's press feedback, whether it takes the pointer at rest, whether it
// clips what lies below it and whether it has canvas groups to fold in, from one pass over its
// components.
struct NodeRoles {
    float drawScale = 1.0f;
    bool atRest = false;
    bool clips = false;
    bool grouped = false;  // holds a canvas group (switched on or not: Apply decides)
};

NodeRoles RolesOf(const Node& node) {
    NodeRoles r;
    for (auto& c : node.Components()) {
        const uint32_t kinds = KindsOf(*c);
        if (kinds & kCanvasGroupKind) r.grouped = true;
        if (!(kinds & (kDrawModifierKind | kRaycastAtRestKind | kRectClipKind)) || !c->Enabled() ||
            c->IsDestroyPending())
            continue;
        if (kinds & kDrawModifierKind) r.drawScale *= AsDrawModifier(*c)->DrawScale();
        if (kinds & kRaycastAtRestKind) r.atRest = true;
        if (kinds & kRectClipKind) r.clips = true;
    }
    return r;
}

void Visit(Node& node, const NodeRoles& roles, const RectGeometry& geometry, CanvasGroup::State groups, UIRect clip,
           UITraversal::Purpose purpose, const UITraversal::Visitor& visit) {
    if (roles.grouped) CanvasGroup::Apply(node, groups);
    visit(NodeVisit{&node, geometry, groups, clip});
    if (roles.clips) clip = Intersect(clip, geometry.DrawBounds());
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (!child || !child->ActiveSelf() || child->IsDestroyPending()) continue;
        const bool draw = purpose == UITraversal::Purpose::Draw;
        const NodeRoles childRoles = RolesOf(*child);
        RectGeometry g =
            ChildGeometry(geometry, *child, draw ? childRoles.drawScale : 1.0f, !draw && childRoles.atRest);
        Visit(*child, childRoles, g, groups, clip, purpose, visit);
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
    Visit(*root, RolesOf(*root), g, groups, UIRect{-1e9f, -1e9f, 2e9f, 2e9f}, purpose, visit);
}

void UITraversal::Walk(const Scene& scene, Purpose purpose, const Visitor& visit) {
    for (Canvas* canvas : Canvas::RootCanvases(scene)) WalkCanvas(*canvas, purpose, visit);
}

}  // namespace engine::ui
