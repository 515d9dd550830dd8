#pragma once
// The hit-point bar over a combatant: it follows its combatant on screen every frame (after the
// other per-frame steps), hides while the combatant is off screen or behind the camera, and shows
// "current/maximum" with a bar filled by their ratio. Combatants create one through
// UIManager::ShowHudBar and keep it for their life.
//   { "type": "UIHudBar", "sprites": ["UI/Atlas/Other/HpBarHero", "UI/Atlas/Other/HpBarEnemy"] }
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class UIHudBar : public engine::Component {
public:
    std::vector<std::string> sprites;  // bar fills: 0 the hero, 1 an enemy
    engine::Weak<engine::Node> tranTarget;
    int nScaleType = 1;  // size class of the combatant: raises the bar

    void ReadProperties(const nlohmann::json& p) override;
    void Awake() override;
    void LateUpdate() override;

    void Init(int type, engine::Node* tran, int scaleType);
    // Hit points left of `all`, both mantissas of `unitLevel`; the text in unit notation (3.5万/12.0万).
    void SetSliderValue(float cur, float all, int unitLevel);
    void SetValue(float value);
    void SetVisible(bool show);
    static bool IsInView(const glm::vec3& worldPos);

    engine::ui::Image* ImgValue() const { return imgValue_.Get(); }
    engine::ui::Text* TextValue() const { return textValue_.Get(); }

private:
    void PlaceOver(float raise);

    engine::Weak<engine::ui::Image> imgValue_;
    engine::Weak<engine::ui::Text> textValue_;
};

}  // namespace game
