/*
 * Places a UI marker over a world point by converting the point to screen pixels, then to the
 * parent rectangle's frame, then to an offset from the marker's own anchor. SetTarget and
 * SetPosition choose the source of the point and place the marker at once; LateUpdate repeats
 * Place for as long as bIsFollow is set, so camera and target movement are both picked up.
 * ReadProperties may switch on an edge limit that Place applies before the anchor conversion.
 */
#include "game/screens/UIFollowWorld.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIFollowWorld::ReadProperties(const nlohmann::json& p) {
    if (auto it = p.find("keepInside"); it != p.end()) {
        if (!it->is_array() || it->size() != 4) engine::ui::props::Bad(p, "\"keepInside\" is not four numbers");
        for (int i = 0; i < 4; ++i) vInsets[i] = (*it)[static_cast<size_t>(i)].get<float>();
        bKeepInside = true;
    }
}

void UIFollowWorld::SetTarget(engine::Node* target) {
    tranTarget = target;
    em_FollowType = EM_FollowType::Target;
    bIsFollow = true;
    Place();
}

void UIFollowWorld::SetPosition(const glm::vec3& pos) {
    vPos = pos;
    em_FollowType = EM_FollowType::Position;
    bIsFollow = true;
    Place();
}

void UIFollowWorld::LateUpdate() {
    if (bIsFollow) Place();
}

void UIFollowWorld::Place() {
    glm::vec3 world;
    if (em_FollowType == EM_FollowType::Target) {
        engine::Node* target = tranTarget.Get();
        // A target that is gone leaves the marker at its last position; following stays on.
        if (!target) return;
        world = target->Position();
    } else if (em_FollowType == EM_FollowType::Position) {
        world = vPos;
    } else {
        return;
    }
    auto* rect = GetNode()->GetComponent<engine::ui::RectTransform>();
    engine::Node* parent = GetNode()->Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!rect || !parentRect || !camera) return;
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    // The point in the parent's frame (origin at its pivot), then relative to this marker's anchor.
    glm::vec2 local = parentRect->ScreenToLocal(glm::vec2(screen.x, screen.y));
    const glm::vec2 parentSize = parentRect->RectSize();
    if (bKeepInside) {
        // The pivot's range that keeps the whole marker within the parent, less the insets.
        const glm::vec2 size = rect->RectSize();
        // With a parent 1000 wide, both pivots at 0.5, a marker 100 wide and side insets of 20,
        // the parent spans -500 to 500 and the marker's pivot may range from -430 to 430.
        const glm::vec2 parentMin = -parentRect->pivot * parentSize;
        const glm::vec2 parentMax = parentMin + parentSize;
        const glm::vec2 lo = parentMin + glm::vec2(vInsets[0], vInsets[3]) + rect->pivot * size;
        const glm::vec2 hi = parentMax - glm::vec2(vInsets[1], vInsets[2]) - (glm::vec2(1.0f) - rect->pivot) * size;
        // A marker too large for the room left makes hi smaller than lo; raising hi to lo keeps
        // the clamp range valid and pins the marker to the left or bottom limit.
        local = glm::clamp(local, lo, glm::max(lo, hi));
    }
    const glm::vec2 anchorInParent = (rect->anchorMin - parentRect->pivot) * parentSize;
    rect->SetAnchoredPosition(local - anchorInParent);
}

}  // namespace game
