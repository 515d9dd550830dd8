#include "game/world/CameraMgr.h"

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
    engine::Scene* scene = GetScene();
    tranScene = scene ? scene->FindNode("Area", true) : nullptr;
    if (engine::Node* area = tranScene.Get()) area->SetLocalPosition(vAreaRest);
}

void CameraMgr::LateUpdate() { FollowRole(); }

}  // namespace game
