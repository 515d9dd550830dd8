#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/JsonProps.h"

namespace engine::ui {
namespace {
// Where along the cross axis an alignment puts a child: 0 start (top / left), 0.5 middle, 1 end.
float CrossFactor(TextAlign a, Axis axis) {
    int i = static_cast<int>(a);
    int row = i / 3, col = i % 3;  // UpperLeft..LowerRight
    return (axis == Axis::Horizontal ? row : col) * 0.5f;
}

// The live layouts at or below `root`, inner ones first: the order they are applied in.
void CollectLayouts(Node& root, std::vector<LayoutGroup*>& out) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        Node* child = root.Child(i);
        if (child->ActiveSelf() && !child->IsDestroyPending()) CollectLayouts(*child, out);
    }
    for (auto& c : root.Components())
        if (LayoutGroup* g = AsLayoutGroup(*c); g && g->Enabled() && !g->IsDestroyPending()) out.push_back(g);
}

// The layouts under one root canvas, valid while its scene root's shape and the list of roots
// stay as they were.
struct CanvasLayouts {
    const Node* canvas = nullptr;
    const Node* sceneRoot = nullptr;
    uint64_t stamp = 0, roots = 0;
    std::vector<LayoutGroup*> groups;
};

const Node* SceneRootOf(const Node& node) {
    const Node* n = &node;
    while (n->Parent()) n = n->Parent();
    return n;
}

// Marking a node for destruction leaves the shape as it is until the end of the frame; the walk
// would skip it and everything below it from the moment it is marked.
bool Doomed(const LayoutGroup& g, const Node& canvas) {
    if (g.IsDestroyPending()) return true;
    for (const Node* n = g.GetNode(); n && n != &canvas; n = n->Parent())
        if (n->IsDestroyPending()) return true;
    return false;
}
}  // namespace

void LayoutGroup::ReadProperties(const nlohmann::json& p) {
    props::Choice(p, "axis", axis, {{"horizontal", Axis::Horizontal}, {"vertical", Axis::Vertical}});
    props::Float(p, "spacing", spacing);
    if (auto it = p.find("padding"); it != p.end()) {
        if (!it->is_array() || it->size() != 4) props::Bad(p, "\"padding\" is not [left, right, top, bottom]");
        for (int k = 0; k < 4; ++k) padding[k] = (*it)[static_cast<size_t>(k)].get<float>();
    }
    props::Alignment(p, "childAlignment", childAlignment);
    props::Bool(p, "fitContent", fitContent);
}

void LayoutGroup::Apply() {
    Node* node = GetNode();
    if (!node) return;
    const glm::vec2 own = GeometryOf(*node).size;
    const float left = padding.x, right = padding.y, top = padding.z, bottom = padding.w;
    float cursor = axis == Axis::Horizontal ? left : top;
    int placed = 0;
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->Child(i);
        if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // Children hang from the top-left corner with their present size.
        glm::vec2 size = (rt->anchorMax - rt->anchorMin) * own + rt->sizeDelta;
        rt->anchorMin = rt->anchorMax = glm::vec2(0.0f, 1.0f);
        rt->sizeDelta = size;
        glm::vec2 pos;
        if (axis == Axis::Horizontal) {
            float room = own.y - top - bottom - size.y;
            float y = top + room * CrossFactor(childAlignment, axis);
            pos = {cursor + rt->pivot.x * size.x, -y - (1.0f - rt->pivot.y) * size.y};
            cursor += size.x + spacing;
        } else {
            float room = own.x - left - right - size.x;
            float x = left + room * CrossFactor(childAlignment, axis);
            pos = {x + rt->pivot.x * size.x, -cursor - (1.0f - rt->pivot.y) * size.y};
            cursor += size.y + spacing;
        }
        rt->SetAnchoredPosition(pos);
        ++placed;
    }
    if (placed > 0) cursor -= spacing;
    if (fitContent) {
        if (RectTransform* self = node->GetComponent<RectTransform>())
            self->SetSizeWithCurrentAnchors(axis, cursor + (axis == Axis::Horizontal ? right : bottom));
    }
}

void LayoutGroup::RebuildSubtree(Node& root) {
    if (!root.ActiveInHierarchy()) return;
    std::vector<LayoutGroup*> groups;
    CollectLayouts(root, groups);
    for (LayoutGroup* g : groups) g->Apply();
}

void LayoutGroup::RebuildCanvas(Node& root) {
    // One list a thread: the game's scenes are driven from one thread each.
    thread_local std::vector<CanvasLayouts> known;
    if (!root.ActiveInHierarchy()) return;
    const Node* top = SceneRootOf(root);
    auto it = std::find_if(known.begin(), known.end(), [&](const CanvasLayouts& k) { return k.canvas == &root; });
    if (it == known.end()) {
        // A handful of root canvases live at once; a list that outgrows that holds gone ones.
        if (known.size() >= 16) known.clear();
        it = known.insert(known.end(), CanvasLayouts{&root, nullptr, 0, 0, {}});
    }
    if (it->sceneRoot != top || it->stamp != top->ShapeStamp() || it->roots != Node::RootsVersion()) {
        it->sceneRoot = top;
        it->stamp = top->ShapeStamp();
        it->roots = Node::RootsVersion();
        it->groups.clear();
        CollectLayouts(root, it->groups);
    }
    for (LayoutGroup* g : it->groups)
        if (!Doomed(*g, root)) g->Apply();
}

}  // namespace engine::ui
