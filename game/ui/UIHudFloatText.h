#pragma once
// A number floating up from a point of the 3D world: gold a role earns (Up), gold from a merge
// (Compose), damage to an enemy (RedBlood) or to a hero (WhiteBlood). The UI manager places it
// under "Special" at the point's screen position; it animates in its style and removes itself.
// Other types show the text and stay, unanimated.
#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace game {

class UIHudFloatText : public engine::Component {
public:
    static constexpr int kUp = 0;
    static constexpr int kCompose = 1;
    static constexpr int kRedBlood = 5;
    static constexpr int kWhiteBlood = 6;

    void Awake() override;
    void Init(const std::string& text, int type);
    // The type Init was given (-1 before).
    int Type() const { return type_; }

    void Up();
    void Compose();
    void RedBlood();
    void WhiteBlood();

    engine::ui::Text* mText = nullptr;

private:
    int type_ = -1;

    void Style(float outlineWidth, glm::vec4 color, float fontSize);
    engine::ui::CanvasGroup* Group();
};

}  // namespace game
