#pragma once
// The airship's flashing highlight: on a child of the airship, it makes every mesh part below its
// own node flash between two colours (the renderer's outline flash). The airship starts it when it
// begins to hover and stops it when a paid drop starts or it leaves. Roles waiting in the airship
// stand outside this node, so they never flash with it.
//   { "type": "HighlightingController", "flashingStartColor": "#ffeb04", "flashingEndColor": "#00ff00",
//     "flashingFrequency": 2 }
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshPart;
}

namespace game {

class HighlightingController : public engine::Component {
public:
    glm::vec4 flashingStartColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // yellow
    glm::vec4 flashingEndColor{0.0f, 1.0f, 0.0f, 1.0f};                   // green
    float flashingFrequency = 2.0f;                                       // flashes per second

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }

    // Takes the mesh parts below this node as the ones that flash (the model's, as it is now).
    void Init();
    void StartLighting();
    void StopLighting();
    bool IsLighting() const { return bLighting; }

private:
    void Apply(bool on);

    std::vector<engine::Weak<engine::MeshPart>> highlighting;  // the parts that flash (not saved)
    bool bLighting = false;
};

}  // namespace game
