/*
 * Fills the card for a newly gained weapon and clears it again on closing. Init looks the widgets
 * up and keeps weak references, so each use checks that the widget still exists. Display registers
 * the message handler, which resolves the weapon row, writes the texts, asks for a rendered
 * preview and restarts the fade of the tip. Hiding stops the fade and gives the preview up.
 */
#include "game/screens/UIMain_WeaponTag.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/screens/FormControls.h"
#include "game/screens/WeaponTexts.h"
#include "game/tables/CTBLInfo.h"

namespace game {

void UIMian_WeaponTag::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Name = find.FirstBelow<engine::ui::Text>("Img_New");
    Text_Attr = find.Get<engine::ui::Text>("Text_Attr");
    tranTip = find.Get<engine::ui::CanvasGroup>("Tip");
    Text_AddAtk = find.FirstBelow<engine::ui::Text>("Tip");
    Img_Weapon = find.Get<engine::ui::RawImage>("Img_Weapon");
}

void UIMian_WeaponTag::Display() {
    UIBase::Display();
    ListenWhileShown(MessageType::Main_Weapon_Buy, &UIMian_WeaponTag::ShowNewWeapon);
}

void UIMian_WeaponTag::Hiding() {
    UIBase::Hiding();
    // The fade takes two seconds counting its delay, so a card closed sooner would leave it
    // running on a hidden tip.
    tipFade_.Kill();
    PlayerManager::Instance().RemoveUIWeapon();
    if (engine::ui::RawImage* r = Img_Weapon.Get()) r->texture = engine::RenderTexture{};
}

void UIMian_WeaponTag::ShowNewWeapon(const KeyValueUpdate* kv) {
    const int* id = kv ? kv->ValueAs<int>() : nullptr;
    if (!id) return;
    // An id without a table row returns before the pop-in starts, leaving the card's content
    // untouched.
    const WeaponInfo* weapon = CTBLInfo::Instance().GetWeaponInfo(*id);
    if (!weapon) return;
    AnimationScale(0.2f);
    if (engine::ui::Text* t = Text_Name.Get()) t->SetText(WeaponTexts::TagName(*weapon));
    if (engine::ui::Text* t = Text_Attr.Get()) t->SetText(WeaponTexts::TagAttr(*weapon));
    if (engine::ui::Text* t = Text_AddAtk.Get()) t->SetText(WeaponTexts::TagAddAtk(*weapon));
    if (engine::ui::RawImage* r = Img_Weapon.Get())
        r->texture = PlayerManager::Instance().CreateUIWeapon(*weapon, true);
    if (engine::ui::CanvasGroup* tip = tranTip.Get()) {
        // If a second weapon arrives mid-fade, the old tween would go on lowering the alpha just
        // reset to 1. The tip stays full for one second and then reaches 0 over the next.
        tipFade_.Kill();
        tip->alpha = 1.0f;
        tipFade_ = engine::ui::tweens::DOFade(tip, 0.0f, 1.0f).SetDelay(1.0f).SetEase(engine::tween::Ease::Linear);
    }
}

}  // namespace game
