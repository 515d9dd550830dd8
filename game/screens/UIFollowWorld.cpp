#include "game/screens/UIFollowWorld.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIWorldProjection.h"

namespace game {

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
    if (!rect || !parentRect || !UIWorldProjection::Available()) return;
    glm::vec3 screen = UIWorldProjection::WorldToScreenPoint(world);
    // The point in the parent's frame (origin at its pivot), then relative to this marker's anchor.
    glm::vec2 local = parentRect->ScreenToLocal(glm::vec2(screen.x, screen.y));
    glm::vec2 anchorInParent = (rect->anchorMin - parentRect->pivot) * parentRect->RectSize();
    rect->SetAnchoredPosition(local - anchorInParent);
}

}  // namespace game
