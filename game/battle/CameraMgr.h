#pragma once
// The camera manager: a component singleton on the main camera, beside the bootstrap. It puts the
// camera in its rest pose over the idle field when the main state is entered, and keeps the field
// node "Area" at its rest place. Screens that cover the field switch gestures off through bIsCtr;
// the gestures themselves (drag, pinch, revert) are FieldCameraGestures, beside it on the camera.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Object.h"
#include "game/core/FSMState.h"
#include "game/core/Singleton.h"

namespace engine {
class Node;
}

namespace game {

class CameraMgr : public Singleton2<CameraMgr> {
public:
    glm::vec3 vOriginMain{10000.0f, 22.0f, -32.0f};  // camera rest position over the idle field
    glm::vec3 vMainAngles{40.0f, 0.0f, 0.0f};        // camera rest rotation, degrees

    EM_StateID em_State() const { return em_StateID; }
    bool bIsCtr() const { return _bIsCtr; }
    void bIsCtr(bool on) { _bIsCtr = on; }

    // The idle-field pose: camera at rest, "Area" at (10000, 0, 0), no drag and no zoom.
    void InitMainPos();
    // The field node the camera looks at, found on InitMainPos.
    engine::Node* SceneNode() const { return tranScene.Get(); }

    bool WantsFrameCalls() const override { return false; }

private:
    EM_StateID em_StateID = EM_StateID::None;
    bool _bIsCtr = false;  // gestures enabled (not saved)
    engine::Weak<engine::Node> tranScene;
};

}  // namespace game
