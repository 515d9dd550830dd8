/*
 * Works out where nodes lie by walking down from the canvas: each step resolves a child's anchors
 * against its parent's size and multiplies one more matrix onto toCanvas. The finished geometry
 * serves hit tests by mapping a point back into the node's local frame, and drawing by splitting
 * the matrix into size, rotation and mirror. Nothing is kept between calls, so a result is current
 * only until a node on the chain changes.
 */
#include "engine/ui/RectGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <vector>

#include "engine/core/ReferenceScreen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

glm::vec2 RectGeometry::ToCanvas(glm::vec2 local) const {
    glm::vec3 p = toCanvas * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

glm::vec2 RectGeometry::FromCanvas(glm::vec2 canvasPoint) const {
    glm::vec3 p = glm::inverse(toCanvas) * glm::vec3(canvasPoint, 1.0f);
    return {p.x, p.y};
}

void RectGeometry::CanvasCorners(glm::vec2 out[4]) const {
    glm::vec2 lo = LocalMin(), hi = LocalMax();
    out[0] = ToCanvas({lo.x, lo.y});
    out[1] = ToCanvas({lo.x, hi.y});
    out[2] = ToCanvas({hi.x, hi.y});
    out[3] = ToCanvas({hi.x, lo.y});
}

bool RectGeometry::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
    // FromCanvas inverts the matrix, and a zero scale leaves no inverse, so this test has to come
    // first.
    if (std::abs(glm::determinant(toCanvas)) < 1e-12f) return false;  // scaled to nothing
    glm::vec2 local = FromCanvas(canvasPoint);
    glm::vec2 lo = LocalMin(), hi = LocalMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

UIRect RectGeometry::DrawRect(float* rotation, bool* mirrored) const {
    // The two edges as canvas vectors, without the translation column, since only length and
    // direction count. A node 100 wide at scale 2, turned 90 degrees counterclockwise, gives ex =
    // (0, 200), so w = 200 and the rotation is -90.
    glm::vec2 ex(toCanvas[0][0] * size.x, toCanvas[0][1] * size.x);
    glm::vec2 ey(toCanvas[1][0] * size.y, toCanvas[1][1] * size.y);
    float w = glm::length(ex), h = glm::length(ey);
    glm::vec2 c = frame.ToDraw(CanvasCenter());
    // A frame of the other handedness is a mirror of x followed by a rotation: the rotation is
    // read from the mirrored x axis.
    const bool flip = ex.x * ey.y - ex.y * ey.x < 0.0f;
    // After a half turn about y, ex = (-100, 0) and ey = (0, 50) have the cross product -5000;
    // turning ex back to (100, 0) makes the angle 0 instead of 180.
    if (flip) ex = -ex;
    if (mirrored) *mirrored = flip;
    if (rotation) {
        float degrees = w > 1e-6f ? -glm::degrees(std::atan2(ex.y, ex.x)) : 0.0f;
        *rotation = std::abs(degrees) < 1e-3f ? 0.0f : degrees;
    }
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

UIRect RectGeometry::DrawBounds() const {
    glm::vec2 corners[4];
    CanvasCorners(corners);
    // Starts inside out, so the first corner replaces both limits.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 c : corners) {
        glm::vec2 d = frame.ToDraw(c);
        lo = glm::min(lo, d);
        hi = glm::max(hi, d);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectParams ParamsOf(const Node& node) {
    RectParams p;
    if (const RectTransform* rt = node.GetComponent<RectTransform>()) {
        p.anchorMin = rt->anchorMin;
        p.anchorMax = rt->anchorMax;
        p.pivot = rt->pivot;
        p.sizeDelta = rt->sizeDelta;
    }
    return p;
}

RectGeometry CanvasGeometry(const CanvasFrame& frame) {
    RectGeometry g;
    g.size = frame.size;
    g.pivot = glm::vec2(0.5f);
    g.toCanvas = glm::mat3(1.0f);
    g.frame = frame;
    return g;
}

RectGeometry ChildGeometry(const RectGeometry& parent, const Node& child, float extraScale, bool restScale) {
    RectParams p = ParamsOf(child);
    glm::vec2 parentMin = parent.LocalMin();
    glm::vec2 anchorLo = parentMin + p.anchorMin * parent.size;
    glm::vec2 anchorHi = parentMin + p.anchorMax * parent.size;
    RectGeometry g;
    g.frame = parent.frame;
    g.pivot = p.pivot;
    // With equal anchors the size is sizeDelta alone; anchors 0 to 1 in a parent 300 wide with a
    // sizeDelta of -20 give 280.
    g.size = (p.anchorMax - p.anchorMin) * parent.size + p.sizeDelta;
    glm::vec3 local = child.LocalPosition();
    glm::vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * p.pivot + glm::vec2(local.x, local.y);

    // The node's rotation seen in the canvas plane (a half turn about y mirrors x), then its scale.
    glm::mat3 r = glm::mat3_cast(child.LocalRotation());
    glm::vec3 s = (restScale ? glm::vec3(1.0f) : child.LocalScale()) * extraScale;
    glm::mat3 m(1.0f);
    // Dropping z projects the turned axis onto the canvas: a tilt of 60 degrees about y halves the
    // width.
    m[0] = glm::vec3(r[0][0] * s.x, r[0][1] * s.x, 0.0f);
    m[1] = glm::vec3(r[1][0] * s.y, r[1][1] * s.y, 0.0f);
    m[2] = glm::vec3(pivotAt, 1.0f);
    // The parent's matrix stands on the left, so a point goes from the child's frame into the
    // parent's and then on to the canvas.
    g.toCanvas = parent.toCanvas * m;
    return g;
}

namespace {

bool AtRest(const Node& node) {
    for (auto& c : node.Components())
        if (LiveAs(*c, kRaycastAtRestKind)) return true;
    return false;
}

RectGeometry ChainGeometry(const Node& node, bool raycast) {
    std::vector<const Node*> chain;
    for (const Node* n = &node; n; n = n->Parent()) chain.push_back(n);
    size_t top = chain.size() - 1;
    const Canvas* canvas = nullptr;
    // The chain runs from the node up to its root, so searching from the back finds the outermost
    // canvas; a nested one is placed like any other node.
    for (size_t i = chain.size(); i-- > 0;) {
        if (const Canvas* c = chain[i]->GetComponent<Canvas>()) {
            top = i;
            canvas = c;
            break;
        }
    }
    RectGeometry g = CanvasGeometry(canvas ? canvas->Frame() : Canvas::ScreenFrame(ReferenceSize()));
    // Starts one below the top node, whose own position, rotation and scale therefore do not
    // count.
    for (size_t i = top; i-- > 0;) g = ChildGeometry(g, *chain[i], 1.0f, raycast && AtRest(*chain[i]));
    return g;
}

}  // namespace

RectGeometry GeometryOf(const Node& node) { return ChainGeometry(node, false); }
RectGeometry RaycastGeometryOf(const Node& node) { return ChainGeometry(node, true); }

UIRect Intersect(const UIRect& a, const UIRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that miss each other get a zero side, not a negative one: 0..10 against 20..30
    // gives x = 20 and w = 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const UIRect& r, glm::vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

}  // namespace engine::ui
