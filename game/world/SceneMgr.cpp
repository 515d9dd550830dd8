/*
 * Lays out the battle route as a row of segment copies under the "Map" node and remembers which
 * level it stands for. Init comes first, since the other methods reach the scene through the
 * handles it stores. A rebuild is DestroyScene followed by InitFightScene, which adds segments
 * without clearing old ones itself. The recorded level then decides whether CheckUpdateScene has
 * anything to do.
 */
#include "game/world/SceneMgr.h"

#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/CHelperRes.h"
#include "game/core/Singleton.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace game {

SceneMgr& SceneMgr::Instance() { return Singleton<SceneMgr>::Instance(); }

void SceneMgr::Init() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    engine::Node* map = scene->CreateNode("Map");
    map->SetPosition(glm::vec3(0.0f));
    tranMap = map;
    engine::Node* area = scene->FindNode("Area", true);
    if (!area) {
        engine::Log::Error("the scene has no node \"Area\" for the idle field; making an empty one");
        area = scene->CreateNode("Area");
    }
    tranArea = area;
}

// The records are dropped before the root is looked up, so they are cleared even when "Map" is
// already gone. Each DestroyImmediate shortens the child list, which is why the loop keeps taking
// child 0.
void SceneMgr::DestroyScene() {
    m_levelInfo = nullptr;
    m_AreaInfo = nullptr;
    m_routeError.clear();
    engine::Node* map = tranMap.Get();
    engine::Scene* scene = map ? map->GetScene() : nullptr;
    if (!scene) return;
    if (map->ChildCount() > 0) engine::NavWorld::Instance().Clear();
    while (map->ChildCount() > 0) scene->DestroyImmediate(map->Child(0));
}

void SceneMgr::InitFightScene() {
    const int selected = PlayerData::Instance().Data().nCurSelectLevel;
    const SceneLevelInfo* level = CTBLInfo::Instance().GetSceneLevelInfo(selected);
    if (!level) {
        engine::Log::Warning("battle route: level " + std::to_string(selected) + " is not in the level table");
        return;
    }
    const AreaInfo* area = CTBLInfo::Instance().GetAreaInfo(level->nAreaId);
    if (!area) {
        engine::Log::Warning("battle route: area " + std::to_string(level->nAreaId) + " of level " +
                             std::to_string(level->nId) + " is not in the area table");
        return;
    }
    engine::Node* map = tranMap.Get();
    if (!map) return;
    // Set only after both table rows and the root are found: an earlier return leaves null, and
    // CheckUpdateScene tries again. A failure further down keeps the level recorded, with the
    // reason in m_routeError, so CheckUpdateScene does not retry the same selection.
    m_levelInfo = level;
    m_AreaInfo = area;
    // Two segments more than the helper's count: a count of 3 gives five, at z 0, 100, 200, 300
    // and 400.
    const int segments = CHelper::GetLevelCreateMapCount(level->nWaveNum) + 2;
    for (int i = 0; i < segments; ++i) {
        engine::Node* segment = CHelper::CreatePrefabByPath(level->strSceneRes, map);
        if (!segment) {  // the loader has named the missing template
            m_routeError = "its segment template " + level->strSceneRes + " cannot be made";
            return;
        }
        segment->SetLocalPosition(glm::vec3(0.0f, 0.0f, float(i * Constants::Level_MapStandardDictance)));
        // glm::quat takes w first, so this is the identity rotation.
        segment->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    std::string error;
    if (!engine::NavWorld::Instance().BuildFromSurfaces(*map, &error)) {
        engine::Log::Error("battle route of level " + std::to_string(level->nId) + " (" + level->strSceneRes +
                           "): " + error);
        m_routeError = "its route (" + level->strSceneRes + ") has no walkable road: " + error;
    }
}

void SceneMgr::OnSelectFightScene() {
    DestroyScene();
    InitFightScene();
}

void SceneMgr::CheckUpdateScene() {
    if (m_levelInfo && m_levelInfo->nId == PlayerData::Instance().Data().nCurSelectLevel) return;
    DestroyScene();
    InitFightScene();
}

glm::vec3 SceneMgr::GetAreaEffectPos() const {
    engine::Node* area = tranArea.Get();
    return (area ? area->Position() : glm::vec3(0.0f)) + glm::vec3(0.0f, 1.5f, 0.0f);
}

}  // namespace game
