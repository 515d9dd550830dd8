#include "game/battle/CameraMgr.h"

#include "game/battle/FieldCameraGestures.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace game {

void CameraMgr::InitMainPos() {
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

}  // namespace game
