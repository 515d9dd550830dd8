#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/JsonProps.h"

namespace engine::ui {
namespace {
// Where along the cross axis an alignment puts a child: 0 start (top / left), 0.5 middle, 1 end.
float CrossFactor(TextAlign a, Axis axis) {
    int i = static_cast<int>(a);
    int row = i / 3, col = i % 3;  // UpperLeft..LowerRight
    return (axis == Axis::Horizontal ? row : col) * 0.5f;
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
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        Node* child = root.Child(i);
        if (child->ActiveSelf() && !child->IsDestroyPending()) RebuildSubtree(*child);
    }
    for (auto& c : root.Components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->Enabled() && !g->IsDestroyPending()) g->Apply();
}

}  // namespace engine::ui
