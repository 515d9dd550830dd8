/*
 * Turns sideways finger movement into a target yaw and eases the node toward it. While dragging,
 * each OnDrag shifts the target and takes one step; after release LateUpdate keeps stepping until
 * the angles are close, then snaps. Angles are in degrees, with pitch in x and yaw in y.
 */
#include "game/screens/UIDragRotate.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace game {

void UIDragRotate::ReadProperties(const nlohmann::json& p) {
    damper = p.value("damper", damper);
    canRotation_X = p.value("canRotation_X", canRotation_X);
    canRotation_Y = p.value("canRotation_Y", canRotation_Y);
}

void UIDragRotate::SetTarget(engine::Node* target) { tranTarget = target; }

void UIDragRotate::CancelTarget() {
    tranTarget.Reset();
    bIsRotate = false;
}

glm::vec2 UIDragRotate::PitchYaw(const glm::quat& rotation) {
    // Only the forward direction is used, so roll is lost, and Apply writes it back as zero.
    glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // Rounding can push the component slightly beyond 1, where asin would give NaN.
    float pitch = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    return {pitch, yaw};
}

void UIDragRotate::OnBeginDrag(engine::ui::PointerEventData& e) {
    // From where the finger went down, so the few pixels before the drag threshold count too.
    recordPos = e.pressPosition;
    engine::Node* target = tranTarget.Get();
    if (!target) return;
    CurrentAngles = targetAngles = PitchYaw(target->LocalRotation());
}

void UIDragRotate::OnDrag(engine::ui::PointerEventData& e) {
    // One unit of movement is one degree: from a yaw of 30, moving 12 to the right gives 18.
    // Resetting recordPos afterwards keeps the same movement from counting twice.
    targetAngles.y -= e.position.x - recordPos.x;
    recordPos = e.position;
    StepTowardTarget();
}

void UIDragRotate::OnEndDrag(engine::ui::PointerEventData& e) {
    targetAngles.y -= e.position.x - recordPos.x;
    recordPos = glm::vec2(0.0f);
    bIsRotate = true;
}

void UIDragRotate::LateUpdate() {
    if (!bIsRotate) return;
    // Both angles must be within five degrees, because easing by shares alone would only creep
    // toward the target.
    if (std::fabs(targetAngles.x - CurrentAngles.x) < 5.0f && std::fabs(targetAngles.y - CurrentAngles.y) < 5.0f) {
        CurrentAngles = targetAngles;
        Apply();
        bIsRotate = false;
        return;
    }
    StepTowardTarget();
}

void UIDragRotate::StepTowardTarget() {
    // A damper of 5 and a frame of 0.02 seconds close a tenth of the gap; the clamp prevents
    // overshoot on long frames.
    float t = std::clamp(damper * engine::Time::DeltaTime(), 0.0f, 1.0f);
    CurrentAngles += (targetAngles - CurrentAngles) * t;
    if (!canRotation_X) targetAngles.y = 0.0f;
    if (!canRotation_Y) targetAngles.x = 0.0f;
    Apply();
}

void UIDragRotate::Apply() {
    if (engine::Node* target = tranTarget.Get())
        target->SetLocalEulerAngles(glm::vec3(CurrentAngles.x, CurrentAngles.y, 0.0f));
}

}  // namespace game
