#pragma once
// A walker on the navigation world: while enabled it belongs to the crowd, which moves its node
// toward its destination once a frame (after the updates, before the late updates), steering
// round other agents and standing obstacles, and stopping within its stopping distance. Enabling
// it snaps the node onto the mesh. Combatants walk with it.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class NavWorld;

class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;

    float speed = 3.5f;             // top speed, units per second
    float stoppingDistance = 0.0f;  // it stops once this near its destination
    float radius = 0.5f;            // how much room it takes among others
    float height = 2.0f;            // for the crowd's neighbour search
    float baseOffset = 0.0f;        // node height above the walkable surface
    float angularSpeed = 120.0f;    // turn rate toward its heading, degrees per second
    float acceleration = 8.0f;      // units per second squared
    int avoidancePriority = 50;     // 0 (most important) .. 99: kept for the AI; the crowd treats all alike
    bool autoRepath = true;         // the crowd replans a path that became invalid
    bool updateRotation = true;     // turn the node toward its heading

    // Walks to the nearest walkable point of `target`. False when there is no mesh or the agent
    // is not on it (disabled, crowd full).
    bool SetDestination(const glm::vec3& target);
    // The walkable point it walks to (the last one set).
    glm::vec3 Destination() const { return destination_; }
    bool HasDestination() const { return hasDestination_; }
    // Along its path to the destination; 0 without one.
    float RemainingDistance() const;
    glm::vec3 Velocity() const { return velocity_; }
    void ResetPath();
    // Enabled and placed in the crowd.
    bool IsOnNavMesh() const { return slot_ >= 0; }

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    int slot_ = -1;  // crowd index, -1 when not in the crowd
    bool hasDestination_ = false;
    bool requested_ = false;  // a move request for destination_ is with the crowd
    bool arrived_ = false;    // within the stopping distance, standing
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec3 placed_{0.0f};  // where the crowd last put the node (a move elsewhere is a warp)
    float remaining_ = 0.0f;
};

}  // namespace engine
