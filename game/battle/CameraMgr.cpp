#include "game/battle/CameraMgr.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game {

void CameraMgr::InitMainPos() {
    flyIn.Kill();  // a battle left before its fly-in ended must not drag the field view along
    _bIsFollow = false;
    tranFollow = nullptr;
    em_StateID = EM_StateID::Main;
    GetNode()->SetPosition(vOriginMain);
    GetNode()->SetEulerAngles(vMainAngles);
    fDistance = 0.0f;
    engine::Scene* scene = GetScene();
    tranScene = scene ? scene->FindNode("Area", true) : nullptr;
    vTarget = glm::vec3(10000.0f, 0.0f, 0.0f);
    if (engine::Node* area = tranScene.Get()) area->SetLocalPosition(vTarget);
    vDrag = glm::vec2(0.0f);
}

}  // namespace game

namespace game {

void CameraMgr::LateUpdate() { FollowRole(); }

}  // namespace game
