/*
 * Runs the weapon screen: a scrolling weapon list beside a live preview of the hero, who is drawn
 * by his own camera into a texture that a RawImage shows. OnInit builds everything once, in a
 * fixed order: list, carried weapon, hero, then the weapon in his hand. Display refreshes the
 * figures and entries on each showing and registers for the select and buy messages, which the
 * handlers turn into a new held model or a new attack line. weaponInfo and nSeceleWeapon change
 * together, and LateUpdate turns drags into a smoothed rotation of the hero.
 */
#include "game/screens/UIMain_Weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/CHelperRes.h"
#include "game/core/GameServices.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/screens/UIWeaponItem.h"
#include "game/screens/WeaponTexts.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"
#include "game/tables/Constants.h"
#include "game/ui/UIManager.h"
#include "game/av/UIButtonClickSound.h"

namespace game {
namespace {

constexpr float kAxisPerPixel = 0.1f;  // the pointer axis: units per reference pixel moved

// Does nothing when no hook is installed, so the screen also works without a field camera to
// control.
void SetCameraControl(bool on) {
    if (auto& hook = GameServices::Get().setCameraControl) hook(on);
}

void SetText(const engine::Weak<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

// The weapon the hero carries: the saved one when it is owned and in the table, else weapon 1.
const WeaponInfo* CarriedWeapon() {
    // This is a reference, so the fallback below also corrects the player's own record. The result
    // can still be null when the table has no row 1, and callers must check for that.
    PlayerInfo& data = PlayerData::Instance().Data();
    const std::vector<int>& owned = data.listWeapon;
    const WeaponInfo* weapon = CTBLInfo::Instance().GetWeaponInfo(data.nWeapon);
    if (!weapon || std::find(owned.begin(), owned.end(), data.nWeapon) == owned.end()) {
        engine::Log::Warning("the saved weapon " + std::to_string(data.nWeapon) +
                             " is not owned or not in Config/System/Weapon; the hero carries weapon 1");
        data.nWeapon = 1;
        weapon = CTBLInfo::Instance().GetWeaponInfo(1);
    }
    return weapon;
}

}  // namespace

void UIMain_Weapon::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::Normal;
    CurUIType().UI_ShowType = UIShowType::Normal;
    CurUIType().bCoversField = true;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Hp = find.FirstBelow<engine::ui::Text>("Hp");
    Text_Atk = find.FirstBelow<engine::ui::Text>("Atk");
    Text_Tip = find.FirstBelow<engine::ui::Text>("Tip");
    Img_Role = find.Get<engine::ui::RawImage>("Img_Role");
    rectWeapon = GetNode()->GetComponentInChildren<engine::ui::ScrollRect>(true);
    if (engine::ui::ScrollRect* scroll = rectWeapon.Get())
        tranWeaponParent = FormControls(scroll->GetNode(), "form " + GetUIName()).Node("Content");
    else
        engine::Log::Error("form " + GetUIName() + ": missing a ScrollRect for the weapon list");
    BuildList();
    // The list must exist before Select can mark an entry, and the hero before CreateWeapon can
    // find his hand. With no weapon row at all the selection falls back to id 1 and the hand stays
    // empty.
    weaponInfo = CarriedWeapon();
    nSeceleWeapon = weaponInfo ? weaponInfo->nId : 1;
    Select(nSeceleWeapon, true);
    CreateHero();
    CreateWeapon();
    // The direct call fills the line at once; the repeating alarm then only replaces it.
    UpdateGuideTip(0);
    m_AlarmTip = AlarmMgr().SetAlarmByObj(kTipPeriod, true, GetNode(), [this](int i) { UpdateGuideTip(i); });
}

void UIMain_Weapon::BuildList() {
    listUIWeaponItem.clear();
    engine::Node* content = tranWeaponParent.Get();
    engine::Scene* scene = GetScene();
    const std::string path = UIManager::PrefabPath(UIName::UI_Prefab_WeaponItem);
    auto entry = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
    if (!content || !scene || !entry) {
        engine::Log::Error("form " + GetUIName() + ": the weapon list cannot be built (entry template \"" + path +
                           "\")");
        return;
    }
    // Ids are taken to run from 1 to the number of rows without gaps, and Select relies on the
    // same numbering when it looks up an entry at id - 1.
    const int count = static_cast<int>(CTBLInfo::Instance().GetListWeaponInfo().size());
    for (int id = 1; id <= count; ++id) {
        engine::Node* node = entry->Instantiate(
            *scene, content, [](const std::string& p) { return engine::Resources::LoadTemplate(p); });
        if (!node) continue;
        node->SetName(std::to_string(id));
        UIButtonClickSound::AddToButtons(node);
        UIWeaponItem* item = node->GetComponent<UIWeaponItem>();
        if (!item) {
            engine::Log::Error("form " + GetUIName() + ": the entry template \"" + path + "\" has no UIWeaponItem");
            continue;
        }
        item->Init(id);
        listUIWeaponItem.emplace_back(item);
    }
}

// An id outside the list, or an entry already destroyed, is ignored, so callers may pass an id
// that has no entry.
void UIMain_Weapon::Select(int id, bool on) {
    const size_t index = static_cast<size_t>(id - 1);
    if (id >= 1 && index < listUIWeaponItem.size())
        if (UIWeaponItem* item = listUIWeaponItem[index].Get()) item->SetSelect(on);
}

void UIMain_Weapon::CreateHero() {
    engine::Scene* scene = GetScene();
    // Built at most once: a second call while the hero lives would leave two rigs in the scene.
    if (!scene || objHero) return;
    engine::RenderTexture texture = engine::RenderTextures::Create(512, 512);
    engine::Node* rig = scene->CreateNode("UIHero");
    // The rig has a place of its own in the scene; hero and camera are both its children, so their
    // offsets are relative to it.
    rig->SetLocalPosition(glm::vec3(100.0f, 10.0f, 0.0f));
    engine::Node* hero = CHelper::CreatePrefabByPath(Constants::Path_Role_Hero, rig);
    if (!hero) {
        engine::Log::Error("form " + GetUIName() + ": the hero model \"" + Constants::Path_Role_Hero +
                           "\" cannot be loaded; the preview stays empty");
        // An empty node stands in for the model, so the camera and texture are still set up and
        // objHero is valid for the later steps.
        hero = rig->AddChild("Hero");
    }
    hero->SetLayerRecursively(engine::Layers::UIModel);
    hero->SetLocalPosition(glm::vec3(0.0f));
    hero->SetLocalScale(glm::vec3(0.6f));
    hero->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f));
    objHero = hero;
    const UIPrefabInfo* row = CTBLInfo::Instance().GetUIPrefabInfo("Camera");
    engine::Node* eye = row ? CHelper::CreatePrefabByPath(row->strPath, rig) : nullptr;
    if (!eye) eye = rig->AddChild("Camera");
    eye->SetLocalPosition(glm::vec3(0.0f, 1.2f, 2.8f));
    eye->SetLocalEulerAngles(glm::vec3(10.0f, 180.0f, 2.0f));
    // The prefab may carry its camera on a child; one is added only when none is found, which also
    // covers the bare node made above.
    engine::Camera* camera = eye->GetComponentInChildren<engine::Camera>(true);
    if (!camera) camera = eye->AddComponent<engine::Camera>();
    camera->cullingMask = engine::Layers::Mask(engine::Layers::UIModel);
    camera->SetRenderRoot(rig);  // the hero alone, and no other camera draws him
    camera->targetTexture = texture;
    if (engine::ui::RawImage* image = Img_Role.Get()) image->texture = texture;
}

void UIMain_Weapon::CreateWeapon() {
    engine::Scene* scene = GetScene();
    // The old model goes immediately, before the new one is attached, so the hand never holds two.
    // Resetting the handle next means every early return below leaves HeldWeapon() null.
    if (engine::Node* old = objWeapon.Get(); old && scene) scene->DestroyImmediate(old);
    objWeapon.Reset();
    engine::Node* hero = objHero.Get();
    if (!hero || !weaponInfo) return;
    engine::Node* hand = hero->Find(Constants::Weapon_Bind);
    if (!hand) {
        engine::Log::Error("the hero model has no \"" + Constants::Weapon_Bind + "\" to hold a weapon");
        return;
    }
    engine::Node* weapon = CHelper::CreatePrefabByPath(weaponInfo->strModel, hand);
    if (!weapon) return;  // the loader has named the missing model
    weapon->SetLayerRecursively(engine::Layers::UIModel);
    weapon->SetLocalPosition(glm::vec3(0.0f));
    weapon->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    weapon->SetLocalScale(glm::vec3(1.0f));
    objWeapon = weapon;
}

void UIMain_Weapon::Display() {
    UIBase::Display();
    SetCameraControl(false);
    ListenWhileShown(MessageType::Main_Weapon_Select, &UIMain_Weapon::WeaponSelect);
    ListenWhileShown(MessageType::Main_Weapon_Buy, &UIMain_Weapon::WeaponBuy);
    // Read again on every showing, because the unlock level may have risen since the last one.
    roleInfo = CTBLInfo::Instance().GetRoleInfo(PlayerData::Instance().Data().nRoleUnlockLevel);
    if (roleInfo) {
        SetText(Text_Hp, WeaponTexts::HeroHp(*roleInfo));
        SetText(Text_Atk, WeaponTexts::HeroAtk(*roleInfo, true));
    }
    for (auto& weak : listUIWeaponItem)
        if (UIWeaponItem* item = weak.Get()) item->UpdateItemState();
    if (engine::ui::ScrollRect* scroll = rectWeapon.Get()) {
        // The floor of 1 avoids dividing by zero for an empty list. With 10 entries, weapon 4
        // scrolls to 3 / 10 = 0.3 and weapon 1 to 0.
        const float n = static_cast<float>(std::max<size_t>(listUIWeaponItem.size(), 1));
        engine::ui::tweens::DOHorizontalNormalizedPos(scroll, static_cast<float>(nSeceleWeapon - 1) / n, kScrollSeconds)
            .SetEase(engine::tween::Ease::OutCubic);
    }
    advert_.Preload();
}

void UIMain_Weapon::Hiding() {
    UIBase::Hiding();
    SetCameraControl(true);
}

void UIMain_Weapon::OnDestroy() {
    // The alarm's callback captures this, so it is switched off and removed before the base class
    // tears the form down.
    if (m_AlarmTip) {
        m_AlarmTip->bActive = false;
        AlarmMgr().RemoveAlarm(m_AlarmTip);
        m_AlarmTip.reset();
    }
    UIBase::OnDestroy();
}

void UIMain_Weapon::OnBtnClickMask() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UIMain_View);
}

bool UIMain_Weapon::OnBackKey() {
    OnBtnClickMask();
    // OnBtnClickMask only brings up the main view, so this path has to close the form itself.
    CloseUIForm();
    return true;
}

void UIMain_Weapon::WeaponSelect(const KeyValueUpdate* kv) {
    // The message carries a pointer to a table row, and ValueAs returns a pointer to that pointer;
    // both levels are checked, and a bad payload leaves the selection as it was.
    const WeaponInfo* const* picked = kv ? kv->ValueAs<const WeaponInfo*>() : nullptr;
    if (!picked || !*picked) return;
    // The old entry must lose its frame before nSeceleWeapon is overwritten, since that id is the
    // only record of which entry has it.
    Select(nSeceleWeapon, false);
    weaponInfo = *picked;
    nSeceleWeapon = weaponInfo->nId;
    Select(nSeceleWeapon, true);
    CreateWeapon();
}

void UIMain_Weapon::WeaponBuy(const KeyValueUpdate*) {
    // roleInfo is null until Display has found a row for the unlock level; the line then keeps its
    // text.
    if (roleInfo) SetText(Text_Atk, WeaponTexts::HeroAtk(*roleInfo, false));
}

void UIMain_Weapon::UpdateGuideTip(int) {
    std::vector<std::string> pieces = CellParse::Split(Constants::Shown(Constants::Tips_Weapon), '|');
    // An empty tip text leaves the current line standing. The pick is random each time, so the
    // same tip may come twice running.
    if (pieces.empty()) return;
    const auto pick = static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(pieces.size())));
    SetText(Text_Tip, pieces[pick]);
}

void UIMain_Weapon::LateUpdate() {
    engine::Node* hero = objHero.Get();
    if (!hero) return;
    if (engine::Input::TouchCount() == 1) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        if (touch.deltaPosition != glm::vec2(0.0f)) {
            const float h = static_cast<float>(engine::Screen::Height());
            const float H = static_cast<float>(engine::Screen::kReferenceHeight);
            // The band is scaled from reference to screen pixels: on a screen half the reference
            // height, 700 to 1100 becomes 350 to 550.
            const float y = h - touch.position.y;  // from the bottom, as the band is measured
            // Outside the band (the list below, the header above) the hero neither turns nor eases.
            if (y > vClickRange.y * h / H || y < vClickRange.x * h / H) return;
            // Scaling by H / h makes a drag turn him equally at any resolution. At half the
            // reference height, 10 pixels to the right give 10 * 2 * 0.1 * 10 = 20 degrees off the
            // target yaw.
            targetAngles.y -= touch.deltaPosition.x * H / h * kAxisPerPixel * xSpeed;
        }
    }
    // Each frame closes a share of the remaining gap: with damper 5 and a 0.02 s frame, a tenth of
    // it. The clamp stops a frame longer than 0.2 s from overshooting the target.
    CurrentAngles += (targetAngles - CurrentAngles) * std::clamp(damper * engine::Time::DeltaTime(), 0.0f, 1.0f);
    // The suffix names the drag axis, not the angle: canRotation_X gates yaw, canRotation_Y pitch.
    // Only the applied angle is zeroed; the target keeps collecting drags, and he eases towards it
    // once the flag is set again.
    if (!canRotation_X) CurrentAngles.y = 0.0f;
    if (!canRotation_Y) CurrentAngles.x = 0.0f;
    hero->SetLocalEulerAngles(glm::vec3(CurrentAngles.x, CurrentAngles.y, 0.0f));
}

}  // namespace game
