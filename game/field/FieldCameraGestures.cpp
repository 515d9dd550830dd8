#include "game/field/FieldCameraGestures.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "game/player/CHelperEconomy.h"
#include "game/world/CameraMgr.h"

namespace game {
namespace {

// Screen pixels to reference pixels, so a gesture feels the same on any screen.
float ToReference(float pixels) {
    const int h = engine::Screen::Height();
    return h > 0 ? pixels * static_cast<float>(engine::Screen::kReferenceHeight) / static_cast<float>(h) : pixels;
}

// A step of an ease that settles: near enough, it lands on the target and stays there. A mix of
// two equal points far from the origin (the field rests at x = 10000) is off by the last bit, so
// without this the view would tremble forever and every still frame would count as a new one.
glm::vec3 EaseTowards(const glm::vec3& from, const glm::vec3& to, float t) {
    constexpr float kSettled = 1e-3f;  // world units: a fiftieth of a pixel at the field's distance
    const glm::vec3 next = glm::mix(from, to, t);
    return glm::distance(next, to) < kSettled ? to : next;
}

}  // namespace

void FieldCameraGestures::Reset(engine::Node* area, const glm::vec3& cameraRest, const glm::vec3& restTarget) {
    tranScene = area;
    vOrigin = cameraRest;
    vRest = vTarget = restTarget;
    fDistance = 0.0f;
    vDrag = glm::vec2(0.0f);
    fTimer = 0.0f;
    count = 0;
}

void FieldCameraGestures::LateUpdate() {
    CameraMgr* mgr = GetNode()->GetComponent<CameraMgr>();
    if (!mgr || mgr->em_State() != EM_StateID::Main || !mgr->bIsCtr()) return;
    const float dt = engine::Time::DeltaTime();
    if (mgr->GesturesHeld()) {
        // No input reaches the field, but a move under way still settles.
        EaseCamera(dt);
        EaseField(dt);
        return;
    }
    RevertByWaitTime(dt);
    RevertByMobileInput();
    ScrollByMobileInput(dt);
    DragByMobileInput(dt);
}

void FieldCameraGestures::Revert() {
    fDistance = 0.0f;
    vDrag = glm::vec2(0.0f);
}

void FieldCameraGestures::RevertByWaitTime(float dt) {
    if (fTimer <= 0.0f) return;
    fTimer -= dt;
    if (fTimer > 0.0f) return;
    fTimer = 0.0f;
    Revert();
}

void FieldCameraGestures::RevertByMobileInput() {
    if (engine::Input::TouchCount() != 1) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (!touch.began) {
        fPressTravel += ToReference(glm::length(touch.deltaPosition));
        return;
    }
    // Taps are counted as a phone counts them: each within clickedInterval of the one before,
    // and only after a press that stayed put - two quick drags are not a double tap.
    const double now = engine::Time::RealTime();
    const bool lastWasTap = fPressTravel < kTapTravel;
    count = lastWasTap && now - lastClickedTime <= clickedInterval ? count + 1 : 1;
    lastClickedTime = now;
    fPressTravel = 0.0f;
    if (count < clickedCount) return;
    count = 0;
    Revert();
}

void FieldCameraGestures::ZoomTo(float distance) {
    fDistance = std::clamp(distance, vRangeDis.x, vRangeDis.y);
    const float t = CHelper::LerpStep(vRangeDis.x, vRangeDis.y, fDistance);
    fDragSpeed = vRangeDragSpeed.x + (vRangeDragSpeed.y - vRangeDragSpeed.x) * (1.0f - t);
    fTimer = fWaitRevertTime;
}

void FieldCameraGestures::ScrollByMobileInput(float dt) {
    if (engine::Input::TouchCount() > 1) {
        const engine::Touch& a = engine::Input::GetTouch(0);
        const engine::Touch& b = engine::Input::GetTouch(1);
        if (a.deltaPosition != glm::vec2(0.0f) || b.deltaPosition != glm::vec2(0.0f)) {
            const glm::vec2 s = b.position - a.position;
            const float step = fZoomSpeed * 0.125f;
            ZoomTo(fDistance + (glm::dot(s, s) > glm::dot(vPos, vPos) ? step : -step));
            vPos = s;
        }
    }
    // The desktop's wheel (and Ctrl+drag) arrives as a pinch without fingers.
    if (const float wheel = engine::Input::PinchThisFrame() * kWheelPerPixel; wheel != 0.0f)
        ZoomTo(fDistance + wheel * fZoomSpeed);
    EaseCamera(dt);
}

void FieldCameraGestures::EaseCamera(float dt) {
    const glm::vec3 target = vOrigin + GetNode()->Forward() * fDistance;
    const float t = std::clamp(dt * fZoomDamper, 0.0f, 1.0f);
    const glm::vec3 now = GetNode()->Position();
    const glm::vec3 next = EaseTowards(now, target, t);
    if (next != now) GetNode()->SetPosition(next);
}

void FieldCameraGestures::DragByMobileInput(float dt) {
    if (engine::Input::TouchCount() == 1) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        // Input positions are from the top; the band is measured from the bottom.
        const float y = ToReference(static_cast<float>(engine::Screen::Height()) - touch.position.y);
        // Outside the band (the shop below, the panels above) the field neither moves nor eases.
        if (y > vClickRange.y || y < vClickRange.x) return;
        if (touch.deltaPosition != glm::vec2(0.0f)) {
            // Mouse X and Mouse Y: right and up are positive.
            const glm::vec2 axes(ToReference(touch.deltaPosition.x) * kAxisPerPixel,
                                 -ToReference(touch.deltaPosition.y) * kAxisPerPixel);
            vDrag += axes * fDragSpeed / 6.0f;
            vDrag.x = std::clamp(vDrag.x, vDragRangeX.x, vDragRangeX.y);
            vDrag.y = std::clamp(vDrag.y, vDragRangeY.x, vDragRangeY.y);
            fTimer = fWaitRevertTime;
        }
    }
    EaseField(dt);
}

void FieldCameraGestures::EaseField(float dt) {
    const glm::vec3 target = vRest + glm::vec3(vDrag.x, 0.0f, vDrag.y);
    const float t = std::clamp(fDragDamper * dt, 0.0f, 1.0f);
    vTarget = EaseTowards(vTarget, target, t);
    if (engine::Node* area = tranScene.Get(); area && area->LocalPosition() != vTarget) area->SetLocalPosition(vTarget);
}

void PutFieldCameraAtRest(CameraMgr& camera) {
    camera.InitMainPos();
    if (auto* gestures = camera.GetNode()->GetComponent<FieldCameraGestures>())
        gestures->Reset(camera.SceneNode(), camera.vOriginMain, camera.vAreaRest);
}

}  // namespace game
