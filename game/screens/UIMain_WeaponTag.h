#pragma once
// The new-weapon card "Main_WeaponTag": a dialog over the weapon screen that pops in when a
// weapon has been bought or unlocked, with its name and level, its attack bonus, a rendered
// preview of the weapon and a "+attack" tip that fades out. Shown by the entry before it sends
// "Main_Weapon_Buy", so it is listening when the message arrives. The class keeps the spelling its
// template names it by ("UIMian_WeaponTag" in UI/Main_WeaponTag.json).
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/KeyValueUpdate.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class CanvasGroup;
class RawImage;
class Text;
}  // namespace engine::ui

namespace game {

class UIMian_WeaponTag : public UIBase {
public:
    void Display() override;
    void Hiding() override;
    // "Main_Weapon_Buy" with the weapon id; a message without one is ignored.
    void ShowNewWeapon(const KeyValueUpdate* kv);

protected:
    void OnInit() override;

private:
    engine::Weak<engine::ui::Text> Text_Name;
    engine::Weak<engine::ui::Text> Text_Attr;
    engine::Weak<engine::ui::CanvasGroup> tranTip;
    engine::Weak<engine::ui::Text> Text_AddAtk;
    engine::Weak<engine::ui::RawImage> Img_Weapon;
    engine::tween::Tween tipFade_;
};

}  // namespace game
