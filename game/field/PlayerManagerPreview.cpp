// PlayerManager: the preview models that screens show in render textures.
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/field/PlayerManager.h"
#include "game/tables/CTBLInfo.h"

namespace game {

// The half turn of "UIRole" makes its local +x point to world -x, so shop previews line up away
// from the field: at 3 units apart, the third stands at local 6, world -106.
void PlayerManager::Init3DModel() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::Node* role = scene->CreateNode("UIRole");
    role->SetPosition(glm::vec3(-100.0f, 0.0f, 0.0f));
    role->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
    tranUIRole = role;
    engine::Node* single = scene->CreateNode("UISingleRole");
    single->SetPosition(glm::vec3(100.0f, 0.0f, 0.0f));
    tranUISingleRole = single;
    engine::Node* weapon = scene->CreateNode("UIWeapon");
    weapon->SetPosition(glm::vec3(100.0f, 20.0f, 0.0f));
    tranUIWeapon = weapon;
    // CreateUIRoleModel spaces models by this list's size, so clearing it restarts the row at the
    // root.
    listTranUIRole.clear();
    listTranUIWeapon.clear();
    const UIPrefabInfo* camera = CTBLInfo::Instance().GetUIPrefabInfo("Camera");
    strCameraPath = camera ? camera->strPath : std::string();
}

}  // namespace game
