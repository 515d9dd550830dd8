#pragma once
// One drawable piece of a model: a procedural primitive with a colour, drawn with the node's
// world transform. Role models, the field, effects and decorations are trees of these.
//   { "type": "MeshPart", "mesh": "box", "color": [r,g,b,a] | "#rrggbb" | "#rrggbbaa", "lit": true,
//     "shadow": true, "flash": false, "flashColorA": ..., "flashColorB": ..., "flashPeriod": 0.6 }
// Every primitive fits the unit cube around the node's origin (sizes in PrimitiveMesh.h); the
// node's scale sizes it. A colour with alpha below 1 draws transparent, after the opaque parts.
#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

enum class Primitive { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

// "box", "sphere", ... -> the primitive; false for an unknown name.
bool PrimitiveFromName(const std::string& name, Primitive& out);
const char* PrimitiveName(Primitive primitive);
// "#rrggbb", "#rrggbbaa" or [r,g,b] / [r,g,b,a] in 0..1; false when malformed.
bool ParseColor(const nlohmann::json& value, glm::vec4& out);

class MeshPart : public Component {
public:
    Primitive mesh = Primitive::Box;
    glm::vec4 color{1.0f};
    bool lit = true;          // lit by the scene's lights, or flat colour
    bool castsShadow = true;  // a soft blob on the ground (y = 0) under a part that stands on it
    // Outline flash (the airship's highlight): when on, the renderer mixes the part's colour
    // between flashColorA and flashColorB over flashPeriod seconds.
    bool flash = false;
    glm::vec4 flashColorA{1.0f}, flashColorB{1.0f, 0.9f, 0.2f, 1.0f};
    float flashPeriod = 0.6f;

    void ReadProperties(const nlohmann::json& p) override;
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace engine
