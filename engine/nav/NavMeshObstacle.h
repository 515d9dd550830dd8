#pragma once
// Something standing on the navigation world that walking agents steer round: a combatant while it
// stands and strikes. An agent on the same node never steers round its own obstacle.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class NavWorld;

class NavMeshObstacle : public Component {
public:
    ~NavMeshObstacle() override;

    enum class Shape { Capsule, Box };
    Shape shape = Shape::Capsule;
    float radius = 0.5f;  // footprint radius
    float height = 2.0f;
    bool carving = true;  // stands as a hard obstacle (agents go round, never through)

    bool IsOnNavMesh() const { return slot_ >= 0; }

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    int slot_ = -1;
    glm::vec3 anchor_{0.0f};  // where it stands; the crowd may not push it
};

}  // namespace engine
