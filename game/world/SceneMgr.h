#pragma once
// The world layout shared by the idle field and the battle: the battle route root "Map" at the
// world origin and the scene's node "Area" (the idle field, moved far to the side by the camera
// manager), and the field's effect position. Built once by the bootstrap (SceneMgr.Init), before
// the field's roster and the battle's roster make their roots under it. The battle route is copies
// of the level's segment template placed 100 apart along +z; its walkable surfaces become the
// navigation world.
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/Object.h"
#include "game/tables/TableRecords.h"

namespace engine {
class Node;
}

namespace game {

class SceneMgr {
public:
    static SceneMgr& Instance();

    engine::Weak<engine::Node> tranMap;   // root of the battle route
    engine::Weak<engine::Node> tranArea;  // the idle field

    // "Map" at the origin, and "Area" found (made, with an error in the log, when the scene
    // lacks it).
    void Init();
    // Destroys every child of "Map" at once.
    void DestroyScene();
    // Builds the battle route of the selected level and its navigation world; nothing when the
    // level or its area is not in the tables.
    void InitFightScene();
    // Rebuilds the route for the selected level.
    void OnSelectFightScene();
    // Rebuilds only when no route is built or the selection changed (the map and the sweep).
    void CheckUpdateScene();
    // The level whose route stands, or null.
    const SceneLevelInfo* LevelInfo() const { return m_levelInfo; }
    const AreaInfo* AreaOfRoute() const { return m_AreaInfo; }
    // Why the route of the level that stands could not be built (a segment missing, no walkable
    // road); empty when it was, or when none was asked for.
    const std::string& RouteError() const { return m_routeError; }
    // Where the idle field shows its merge effect: "Area" raised by 1.5.
    glm::vec3 GetAreaEffectPos() const;

private:
    const AreaInfo* m_AreaInfo = nullptr;         // area of the level whose route is built (not saved)
    const SceneLevelInfo* m_levelInfo = nullptr;  // level whose route is built (not saved)
    std::string m_routeError;                     // why that route has no road (not saved)
};

}  // namespace game
