#pragma once
// An outline around a UI text in OutlineColor, OutlineWidth canvas units wide (0: none): titles
// and banners that must stand out over any background. The renderer draws the outline; this
// component sets it on the node's text when created.
//   { "type": "TextOutline", "OutlineColor": "#7a3300", "OutlineWidth": 3 }
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace game {

class TextOutline : public engine::Component {
public:
    glm::vec4 OutlineColor{1.0f};
    int OutlineWidth = 0;

    void ReadProperties(const nlohmann::json& p) override;
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
    // Puts the settings on the text again (after they were changed in code).
    void Apply();
};

}  // namespace game
