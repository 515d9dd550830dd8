#pragma once
// Turns a preview model by horizontal drags on a UI surface: one degree of yaw per pixel the
// finger travels (dragging right turns the model to negative yaw), eased with `damper`, and after
// the finger lifts the model eases on to the last angle and snaps once it is within 5 degrees.
// The role card puts it on its quality frame and hands it the card's preview model.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class UIDragRotate : public engine::Component,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler {
public:
    float damper = 5.0f;         // smoothing rate per second
    bool canRotation_X = true;   // false forces the target yaw to 0
    bool canRotation_Y = true;   // false forces the target pitch to 0
    glm::vec2 CurrentAngles{0};  // pitch (x) and yaw (y) applied now, degrees
    glm::vec2 targetAngles{0};   // pitch and yaw being approached, degrees
    bool bIsRotate = false;      // easing toward the target after a drag ended
    glm::vec2 recordPos{0};      // pointer position at the previous drag event, pixels

    void ReadProperties(const nlohmann::json& p) override;

    void SetTarget(engine::Node* target);
    void CancelTarget();
    engine::Node* Target() const { return tranTarget.Get(); }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    // After every per-frame update: eases toward the target once the finger has lifted.
    void LateUpdate() override;

    // Pitch and yaw (degrees) of a rotation that has no roll, read from where it points, so a
    // model turned past 90 degrees keeps its heading (plain Euler extraction would flip it).
    static glm::vec2 PitchYaw(const glm::quat& rotation);

private:
    // One easing step toward the target, with the axis switches, applied to the target.
    void StepTowardTarget();
    void Apply();

    engine::Weak<engine::Node> tranTarget;
};

}  // namespace game
