/*
 * Fills the role card from a message rather than on opening: Display puts the form into a neutral
 * state and starts listening, and ShowRole then writes the texts, the frame and the 3D preview.
 * The preview model belongs to PlayerManager; the card shows its render texture and moves its
 * node. Control passes from the drop tween to LateUpdate through bIsRotate. Hiding gives the
 * camera back and lets go of the model.
 */
#include "game/screens/UIMain_Role.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/av/CAudioMgr.h"
#include "game/core/GameServices.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/screens/RoleCardTexts.h"
#include "game/screens/UIDragRotate.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/CHelperSprites.h"

namespace game {
namespace {

// With no hook installed the call does nothing.
void SetCameraControl(bool on) {
    if (auto& hook = GameServices::Get().setCameraControl) hook(on);
}

}  // namespace

void UIMain_Role::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Name = find.Get<engine::ui::Text>("Text_Name");
    Text_Attr = find.Get<engine::ui::Text>("Text_Attr");
    Img_Color = find.Get<engine::ui::Image>("Img_Color");
    Img_Role = find.Get<engine::ui::RawImage>("Img_Role");
    dragRotate = find.Get<UIDragRotate>("Img_Color");
    tranTip = find.Get<engine::ui::CanvasGroup>("Tip");
    Text_AddAttr = find.FirstBelow<engine::ui::Text>("Tip");
    Img_New = find.Node("Img_New");
    Text_New = find.FirstBelow<engine::ui::Text>("Img_New");
}

void UIMain_Role::Display() {
    UIBase::Display();
    SetCameraControl(false);
    // The form has to be shown before the message is sent, as UIMain_View::NewRoleUnLock does,
    // because the listener is registered here.
    ListenWhileShown(MessageType::Main_Role_Show, &UIMain_Role::ShowRole);
    // The banner is off unless a payload of 0 turns it on; otherwise a reused form would keep it
    // from an earlier unlock.
    if (engine::Node* n = Img_New.Get()) n->SetActive(false);
    // A fade left from an earlier showing would go on writing the alpha set below.
    tipFade_.Kill();
    if (engine::ui::CanvasGroup* tip = tranTip.Get()) tip->alpha = 0.0f;
}

void UIMain_Role::Hiding() {
    UIBase::Hiding();
    SetCameraControl(true);
    // The preview role is removed first, then the image and the drag handler drop their references
    // to it.
    PlayerManager::Instance().RemoveUISingleRole();
    if (engine::ui::RawImage* r = Img_Role.Get()) r->texture = engine::RenderTexture{};
    if (UIDragRotate* d = dragRotate.Get()) d->CancelTarget();
}

void UIMain_Role::ShowRole(const KeyValueUpdate* kv) {
    const int* payload = kv ? kv->ValueAs<int>() : nullptr;
    if (!payload) return;
    int level = *payload;
    AnimationScale(0.2f);
    // A payload of 7 shows level 7 plainly. A payload of 0 with level 12 unlocked shows level 12
    // with sound, banner and the tip comparing 11 with 12.
    if (level == 0) {
        if (CAudioMgr* audio = CAudioMgr::Instance()) audio->PlaySoundById(AudioId::RoleCard);
        level = PlayerData::Instance().Data().nRoleUnlockLevel;
        if (engine::Node* n = Img_New.Get()) n->SetActive(true);
        ShowRoleUnlockAttr(level);
    }
    const RoleInfo* role = CTBLInfo::Instance().GetRoleInfo(level);
    if (!role) return;
    if (engine::ui::Text* t = Text_Name.Get()) t->SetText(RoleCardTexts::Name(*role));
    if (engine::ui::Text* t = Text_Attr.Get()) t->SetText(RoleCardTexts::Attr(*role));
    if (engine::ui::Text* t = Text_New.Get()) t->SetText(RoleCardTexts::NewBanner(*role));
    if (engine::ui::Image* frame = Img_Color.Get()) frame->SetSprite(CHelper::LoadIconByAlats(role->nColor, 3));
    PlayerManager& roster = PlayerManager::Instance();
    engine::RenderTexture texture = roster.CreateUISingleRole(*role, true);
    if (engine::ui::RawImage* r = Img_Role.Get()) r->texture = texture;
    engine::Node* model = roster.RoleSingle();
    if (model) {
        // The model starts 2 units up with no rotation and bounces down to 0 within a second.
        model->SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
        model->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The tween may outlast the card, so the callback holds a weak handle and checks it.
        engine::Weak<UIMain_Role> self(this);
        engine::tween::DOLocalMoveY(model, 0.0f, 1.0f).SetEase(engine::tween::Ease::OutBounce).OnComplete([self] {
            if (UIMain_Role* card = self.Get()) card->bIsRotate = true;
        });
    }
    if (UIDragRotate* d = dragRotate.Get()) d->SetTarget(model);
}

void UIMain_Role::ShowRoleUnlockAttr(int level) {
    const RoleInfo* before = CTBLInfo::Instance().GetRoleInfo(level - 1);
    const RoleInfo* after = CTBLInfo::Instance().GetRoleInfo(level);
    engine::ui::CanvasGroup* tip = tranTip.Get();
    // Level 1 has nothing before it to compare with: no tip then.
    if (!before || !after || !tip) return;
    if (engine::ui::Text* t = Text_AddAttr.Get()) t->SetText(RoleCardTexts::AddAttr(*before, *after));
    tipFade_.Kill();
    tip->alpha = 1.0f;
    // Full for 2 seconds, then a linear fade of 1 second: the tip is gone 3 seconds after it
    // appeared.
    tipFade_ = engine::ui::tweens::DOFade(tip, 0.0f, 1.0f).SetDelay(2.0f).SetEase(engine::tween::Ease::Linear);
}

void UIMain_Role::LateUpdate() {
    // The spin is decoration: a card left open holds it (the desktop's pacing).
    if (!bIsRotate || engine::tween::TweenRunner::Global().DecorationHeld()) return;
    engine::Node* model = PlayerManager::Instance().RoleSingle();
    if (!model) return;
    float degrees = kSpinDegreesPerSecond * engine::Time::DeltaTime();
    // Multiplying on the right turns the model about its own upright axis, on top of what dragging
    // has done. A frame of 0.02 s adds 1 degree.
    model->SetLocalRotation(model->LocalRotation() *
                            glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game
