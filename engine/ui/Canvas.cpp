/*
 * Works out how canvas units map to screen pixels and which canvases are drawn in what order.
 * Enabling and disabling keep one list of canvases for all scenes; RootCanvases filters it by
 * scene and sorts it. Scale and size are computed from the current screen on each call, so a
 * resized screen needs no notice.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/JsonProps.h"

namespace engine::ui {
namespace {
// Enabled canvases in the order they were enabled; a canvas leaves the list when disabled, and
// the scene disables every component before it frees it.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

void Canvas::ReadProperties(const nlohmann::json& p) {
    props::Int(p, "sortOrder", sortOrder);
    props::Vec2(p, "referenceResolution", referenceResolution);
    props::Choice(p, "scaleMode", scaleMode,
                  {{"expand", ScaleMode::Expand},
                   {"matchWidth", ScaleMode::MatchWidth},
                   {"matchHeight", ScaleMode::MatchHeight},
                   {"constantPixelSize", ScaleMode::ConstantPixelSize}});
    // ScaleFactor divides the screen size by these, so zero or a negative number would give no
    // usable scale.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        props::Bad(p, "\"referenceResolution\" must be positive");
}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

float Canvas::ScaleFactor() const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    switch (scaleMode) {
        case ScaleMode::MatchWidth: return w / referenceResolution.x;
        case ScaleMode::MatchHeight: return h / referenceResolution.y;
        case ScaleMode::ConstantPixelSize: return 1.0f;
        case ScaleMode::Expand: break;
    }
    // The smaller ratio lets both sides of the reference fit. A 1125 x 2436 screen gives 1.5 and
    // about 1.83, so the scale is 1.5 and Size returns 750 x 1624.
    return std::min(w / referenceResolution.x, h / referenceResolution.y);
}

glm::vec2 Canvas::Size() const {
    float s = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

bool Canvas::IsRootCanvas() const {
    // The walk starts at the parent, so the canvas does not find itself.
    for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

// The same arithmetic as ScaleMode::Expand, for callers that have no canvas to ask.
CanvasFrame Canvas::ScreenFrame(glm::vec2 reference) {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float s = std::min(w / reference.x, h / reference.y);
    return {{w / s, h / s}, s};
}

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : EnabledCanvases())
        if (c->GetScene() == &scene && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    // The sort must be stable: the list is in enabling order, and that order decides between equal
    // sort orders.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

}  // namespace engine::ui
