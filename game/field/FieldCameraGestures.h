#pragma once
// The idle field's camera gestures, on the main camera beside CameraMgr: a one-finger drag moves
// the field node "Area" under the fixed camera, a pinch (the mouse wheel on the desktop) moves the
// camera along its view, and a double tap or 30 s without a gesture bring both back to rest. They
// act only while CameraMgr is in its field mode with control on (screens over the field switch it
// off). Every movement is eased after all the frame's updates.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Node;
}

namespace game {

class CameraMgr;

class FieldCameraGestures : public engine::Component {
public:
    static constexpr float kAxisPerPixel = 0.1f;      // pointer axes: units per reference pixel moved
    static constexpr float kWheelPerPixel = 0.0025f;  // the wheel axis per pixel of pinch (0.1 a notch)
    static constexpr float kTapTravel = 10.0f;        // reference pixels a tap may move and stay a tap

    glm::vec2 vClickRange{400.0f, 1100.0f};  // band of a drag, reference pixels from the bottom
    float fWaitRevertTime = 30.0f;           // seconds without a gesture before the view reverts
    float fTimer = 0.0f;                     // revert countdown (not saved)
    int clickedCount = 2;                    // taps that make a double tap
    float clickedInterval = 0.5f;            // longest gap between them, real seconds
    double lastClickedTime = -1.0e9;         // real time of the last tap (not saved)
    int count = 0;                           // taps counted toward a double tap (not saved)
    float fPressTravel = 0.0f;               // how far the current press has moved (not saved)
    glm::vec2 vDragRangeX{-10.0f, 10.0f};
    glm::vec2 vDragRangeY{-10.0f, 10.0f};
    glm::vec2 vRangeDragSpeed{0.4f, 0.9f};  // drag speed fully zoomed in, and not zoomed
    float fDragSpeed = 0.3f;
    float fDragDamper = 10.0f;
    glm::vec2 vDrag{0.0f};    // drag offset (x, z) (not saved)
    glm::vec3 vTarget{0.0f};  // the field node's local position now (not saved)
    float fZoomSpeed = 8.0f;
    float fZoomDamper = 4.0f;
    float fDistance = 0.0f;  // zoom distance along the camera's view (not saved)
    glm::vec2 vRangeDis{0.0f, 20.0f};
    glm::vec2 vPos{0.0f};  // separation of two fingers at the last pinch step

    // The rest pose: no drag, no zoom, the field at `restTarget` (CameraMgr's field pose).
    void Reset(engine::Node* area, const glm::vec3& cameraRest, const glm::vec3& restTarget);
    void LateUpdate() override;

    // The gesture steps, in the order LateUpdate runs them.
    void RevertByWaitTime(float dt);
    void RevertByMobileInput();
    void ScrollByMobileInput(float dt);
    void DragByMobileInput(float dt);

private:
    void Revert();
    void ZoomTo(float distance);
    void EaseCamera(float dt);
    void EaseField(float dt);

    engine::Weak<engine::Node> tranScene;  // the field node "Area"
    glm::vec3 vOrigin{0.0f};               // the camera's rest position
    glm::vec3 vRest{0.0f};                 // the field's rest position
};

// The camera manager's field pose (InitMainPos), and the gestures beside it on the camera back at
// rest with it; what entering the idle field does.
void PutFieldCameraAtRest(CameraMgr& camera);

}  // namespace game
