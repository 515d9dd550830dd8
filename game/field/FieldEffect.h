#pragma once
// Spawns a one-off effect of the idle field (the merge burst) at a world position. The effect's
// template carries its own timed self-destruction.
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Node;
}

namespace game {

engine::Node* SpawnFieldEffect(const std::string& path, const glm::vec3& world);

}  // namespace game
