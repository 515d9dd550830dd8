/*
 * Sets up the nodes that the field and the battle hang from, and empties the battle route again.
 * Both roots are held weakly, so each use checks that the node still exists. Init does nothing
 * without a current scene.
 */
#include "game/battle/SceneMgr.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/Singleton.h"
#include "game/field/PlayerManager.h"

namespace game {

SceneMgr& SceneMgr::Instance() { return Singleton<SceneMgr>::Instance(); }

void SceneMgr::Init() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::Node* map = scene->CreateNode("Map");
    map->SetPosition(glm::vec3(0.0f));
    tranMap = map;
    tranArea = scene->FindNode("Area", true);
    PlayerManager& roster = PlayerManager::Instance();
    roster.InitMainCompose();
    if (!tranArea) tranArea = roster.tranArea;
    roster.Init3DModel();
    roster.InitFight();
}

// The loop ends only because each child leaves "Map" at once; with a deferred destroy the count
// would never fall.
void SceneMgr::DestoryScene() {
    engine::Node* map = tranMap.Get();
    engine::Scene* scene = map ? map->GetScene() : nullptr;
    if (!scene) return;
    while (map->ChildCount() > 0) scene->DestroyImmediate(map->Child(0));
}

glm::vec3 SceneMgr::GetAreaEffectPos() const {
    engine::Node* area = tranArea.Get();
    return (area ? area->Position() : glm::vec3(0.0f)) + glm::vec3(0.0f, 1.5f, 0.0f);
}

}  // namespace game
