#pragma once
// The scene's sun: a directional light shining along its node's +z, plus the ambient light that
// keeps shadowed sides bright. The renderer uses the first active one it finds; a scene without
// one gets the default below.
//   { "type": "Light", "color": "#fff6e8", "intensity": 0.75, "ambient": "#8c96a8" }
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    glm::vec4 color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 0.75f;
    glm::vec4 ambient{0.58f, 0.6f, 0.66f, 1.0f};  // the sky's share; the ground's is a little darker

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }

    // Where the light of a scene with no Light component comes from: high, from behind the
    // viewer's left shoulder.
    static glm::vec3 DefaultDirection();
};

}  // namespace engine
