#pragma once
// A walkable surface declared by a template: one convex polygon in the node's local x-z plane (at
// the node's height). A battle route is built from the surfaces of its segments; neighbouring
// surfaces that share an edge become one connected walkable area.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class NavSurface : public Component {
public:
    std::vector<glm::vec2> points;  // local (x, z) corners of a convex polygon, 3 to 6 of them

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
