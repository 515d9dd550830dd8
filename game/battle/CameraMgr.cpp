#include "game/battle/CameraMgr.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/battle/FieldCameraGestures.h"

namespace game {

void CameraMgr::InitMainPos() {
    flyIn.Kill();  // a battle left before its fly-in ended must not drag the field view along
    _bIsFollow = false;
    tranFollow = nullptr;
    em_StateID = EM_StateID::Main;
    GetNode()->SetPosition(vOriginMain);
    GetNode()->SetEulerAngles(vMainAngles);
    engine::Scene* scene = GetScene();
    tranScene = scene ? scene->FindNode("Area", true) : nullptr;
    const glm::vec3 rest(10000.0f, 0.0f, 0.0f);
    if (engine::Node* area = tranScene.Get()) area->SetLocalPosition(rest);
    if (auto* gestures = GetNode()->GetComponent<FieldCameraGestures>())
        gestures->Reset(tranScene.Get(), vOriginMain, rest);
}

void CameraMgr::LateUpdate() { FollowRole(); }

}  // namespace game
