#pragma once
// The world layout shared by the idle field and the battle: the battle route root "Map" at the
// world origin and the scene's node "Area" (the idle field, moved far to the side by the camera
// manager). Builds the field's and the previews' roots at start-up and gives the field's effect
// position. Built once by the bootstrap (SceneMgr.Init); the battle route grows here with the
// battle.
#include <glm/vec3.hpp>

#include "engine/scene/Object.h"

namespace engine {
class Node;
}

namespace game {

class SceneMgr {
public:
    static SceneMgr& Instance();

    engine::Weak<engine::Node> tranMap;   // root of the battle route
    engine::Weak<engine::Node> tranArea;  // the idle field

    // "Map" at the origin, "Area" found, then the field's roots, the preview roots and the
    // battle roots, in this order.
    void Init();
    // Destroys every child of "Map" at once.
    void DestoryScene();
    // Builds the battle route of the selected level (with the battle).
    void InitFightScene() {}
    void OnSelectFightScene() {
        DestoryScene();
        InitFightScene();
    }
    // Where the idle field shows its merge effect: "Area" raised by 1.5.
    glm::vec3 GetAreaEffectPos() const;
};

}  // namespace game
