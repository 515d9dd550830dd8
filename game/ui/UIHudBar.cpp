/*
 * Keeps a bar above a node by projecting a raised world point to the screen in LateUpdate and
 * writing the result to the bar's local x and y. Awake looks up the fill image and the text that
 * Init and the setters use later, so a missing one is logged once and then skipped. Hiding changes
 * only a CanvasGroup's alpha; the node's active state is untouched, and LateUpdate shows the bar
 * again.
 */
#include "game/ui/UIHudBar.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Text.h"
#include "game/player/Value.h"
#include "game/ui/UIScreenPoint.h"

namespace game {

void UIHudBar::ReadProperties(const nlohmann::json& p) {
    // Without a "sprites" key the current list stays; with one, the list is replaced whole, and
    // its order matters because Init uses the type as index.
    if (auto it = p.find("sprites"); it != p.end()) {
        if (!it->is_array()) engine::ui::props::Bad(p, "\"sprites\" is not a list of sprite names");
        sprites.clear();
        for (auto& s : *it) sprites.push_back(s.get<std::string>());
    }
}

void UIHudBar::Awake() {
    engine::Node* img = GetNode()->FindDeep("Img_Value");
    engine::Node* text = GetNode()->FindDeep("Text_Value");
    if (img) imgValue_ = img->GetComponent<engine::ui::Image>();
    if (text) textValue_ = text->GetComponent<engine::ui::Text>();
    if (!imgValue_) engine::Log::Error("hit-point bar " + GetNode()->PathFromRoot() + ": no image \"Img_Value\"");
    if (!textValue_) engine::Log::Error("hit-point bar " + GetNode()->PathFromRoot() + ": no text \"Text_Value\"");
}

void UIHudBar::Init(int type, engine::Node* tran, int scaleType) {
    // With two sprites, types 0 and 1 pass; 2 or -1 only logs, keeping the old fill while the rest
    // of Init still runs.
    if (type >= 0 && static_cast<size_t>(type) < sprites.size()) {
        if (auto* img = imgValue_.Get()) img->SetSprite(sprites[static_cast<size_t>(type)]);
    } else {
        engine::Log::Error("hit-point bar: no fill sprite for type " + std::to_string(type));
    }
    tranTarget = tran;
    nScaleType = scaleType;
    PlaceOver(1.5f * static_cast<float>(scaleType) + 2.0f);
    SetValue(1.0f);
    SetVisible(true);
}

void UIHudBar::PlaceOver(float raise) {
    engine::Node* target = tranTarget.Get();
    if (!target) return;
    const glm::vec3 world = target->Position() + glm::vec3(0.0f, raise, 0.0f);
    engine::Camera* camera = engine::Camera::Main();
    glm::vec3 screen = camera ? camera->WorldToScreenPoint(world) : glm::vec3(0.0f);
    glm::vec2 anchored = UIScreenPoint::RealScreenPoint(glm::vec2(screen.x, screen.y));
    glm::vec3 p = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({anchored.x, anchored.y, p.z});
}

void UIHudBar::LateUpdate() {
    engine::Node* target = tranTarget.Get();
    if (!target) return;  // its combatant removes it; until then it stays where it was
    // Tests the target's own position, not the raised point the bar is drawn at.
    if (!IsInView(target->Position())) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    // Size class 1 raises the bar 4 world units, class 2 raises it 6.
    PlaceOver(2.0f * static_cast<float>(nScaleType) + 2.0f);
}

bool UIHudBar::IsInView(const glm::vec3& worldPos) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    glm::vec3 v = camera->WorldToViewportPoint(worldPos);
    // The depth test is needed because a point behind the camera can still project into the 0 to 1
    // range.
    return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

void UIHudBar::SetSliderValue(float cur, float all, int unitLevel) {
    if (auto* t = textValue_.Get())
        t->SetText(Value(cur, unitLevel).ValueToString() + "/" + Value(all, unitLevel).ValueToString());
    // Both values share one unit level, so their plain ratio is the fill: 3.5 of 12.0 gives about
    // 0.29. A zero maximum shows an empty bar instead of dividing by zero.
    SetValue(all != 0.0f ? cur / all : 0.0f);
}

void UIHudBar::SetValue(float value) {
    if (auto* img = imgValue_.Get()) img->SetFillAmount(value);
}

void UIHudBar::SetVisible(bool show) {
    auto* group = GetNode()->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = GetNode()->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = show ? 1.0f : 0.0f;
}

}  // namespace game
