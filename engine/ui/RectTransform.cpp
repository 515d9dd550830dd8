/*
 * Reads a node's anchors, pivot and size from JSON and converts its rectangle to and from screen
 * pixels. The size settings live in this component, but the position lives in the node, so reading
 * or moving it needs an attached node. The screen queries take a fresh Geometry() and use the
 * frame inside it to change between pixels and canvas units before applying the node's matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/ui/JsonProps.h"

namespace engine::ui {
namespace {

struct Preset {
    const char* name;
    glm::vec2 min, max, pivot;
};
// Anchor presets: a point anchor keeps the pivot at the same spot of the node, so "top" hangs
// the node from the top edge.
constexpr Preset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}},
    {"bottom", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}},
    {"left", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}},
    {"right", {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}},
    {"topLeft", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}},
    {"topRight", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}},
    {"bottomLeft", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {"bottomRight", {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}},
    {"stretch", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}},
    {"stretchTop", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}},
    {"stretchBottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}},
    {"stretchMiddle", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}},
    {"stretchLeft", {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}},
    {"stretchRight", {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}},
    {"stretchCenter", {0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}},
};

}  // namespace

void RectTransform::ReadProperties(const nlohmann::json& p) {
    std::string preset;
    if (props::String(p, "anchor", preset)) {
        bool found = false;
        for (const Preset& pr : kPresets) {
            if (preset == pr.name) {
                anchorMin = pr.min;
                anchorMax = pr.max;
                pivot = pr.pivot;
                found = true;
            }
        }
        // An unknown name leaves the anchors and pivot as they were.
        if (!found) props::Bad(p, "\"anchor\" has the unknown value \"" + preset + "\"");
        // A stretched preset fills its parent unless a size is given.
        if (anchorMin != anchorMax) sizeDelta = glm::vec2(0.0f);
    }
    // Single fields are read after the preset so that they can override parts of it.
    props::Vec2(p, "anchorMin", anchorMin);
    props::Vec2(p, "anchorMax", anchorMax);
    props::Vec2(p, "pivot", pivot);
    props::Vec2(p, "size", sizeDelta);
    // Writes the same field as "size"; when both are given, this one wins.
    props::Vec2(p, "sizeDelta", sizeDelta);
    glm::vec2 offsetMin(0.0f), offsetMax(0.0f);
    bool hasMin = props::Vec2(p, "offsetMin", offsetMin);
    bool hasMax = props::Vec2(p, "offsetMax", offsetMax);
    // Comes after the anchors, pivot and size because it uses the pivot and replaces the size. If
    // only one offset is given, the other counts as zero.
    if (hasMin || hasMax) SetOffsets(offsetMin, offsetMax);
    glm::vec2 anchored;
    // Read last, so an explicit position replaces the one derived from the offsets.
    if (props::Vec2(p, "anchoredPosition", anchored)) SetAnchoredPosition(anchored);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    if (!GetNode()) return glm::vec2(0.0f);
    glm::vec3 p = GetNode()->LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    if (!GetNode()) return;
    glm::vec3 p = GetNode()->LocalPosition();
    // Keeps z, which the anchored position does not cover.
    GetNode()->SetLocalPosition({position.x, position.y, p.z});
}

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
    // The edges sit at anchor + offset: size and pivot position follow.
    sizeDelta = offsetMax - offsetMin;
    // The pivot lies that fraction of the way between the offsets: -with offsets (10, 20) and
    // (-10, -20), sizeDelta is (-20, -40), and a centred pivot gives position (0, 0).
    SetAnchoredPosition(offsetMin + sizeDelta * pivot);
}

RectGeometry RectTransform::Geometry() const {
    // Without a node the result is an empty rectangle at the canvas centre.
    if (!GetNode()) return RectGeometry{};
    return GeometryOf(*GetNode());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    glm::vec2 parentSize = GetNode() && GetNode()->Parent() ? GeometryOf(*GetNode()->Parent()).size : glm::vec2(0.0f);
    // Solves ChildGeometry's size formula for sizeDelta: to be 150 wide in a parent 200 wide with
    // anchors 0 and 1, it becomes 150 - 200 = -50. Without a parent the parent's size counts as
    // zero, so sizeDelta is the size itself.
    sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * parentSize[i];
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
    RectGeometry g = Geometry();
    glm::vec2 c[4];
    g.CanvasCorners(c);
    for (int i = 0; i < 4; ++i) {
        glm::vec2 s = g.frame.ToScreen(c[i]);
        out[i] = glm::vec3(s, 0.0f);
    }
}

glm::vec2 RectTransform::ScreenCenter() const {
    RectGeometry g = Geometry();
    return g.frame.ToScreen(g.CanvasCenter());
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    RectGeometry g = Geometry();
    // The point is converted with the frame of the same geometry it is tested against, so pixels
    // per unit and canvas size match.
    return g.ContainsCanvasPoint(g.frame.FromScreen(screenPoint));
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    RectGeometry g = Geometry();
    return g.FromCanvas(g.frame.FromScreen(screenPoint));
}

}  // namespace engine::ui
