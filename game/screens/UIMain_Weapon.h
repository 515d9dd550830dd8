#pragma once
// The weapon screen "Main_Weapon", in place of the main view: the hero as a 3D preview holding
// the selected weapon (a drag across the upper band turns him), his hit points and attack with
// the owned weapons' bonus, a rotating tip line, and a horizontal list with one UIWeaponItem per
// weapon row, named by weapon id. Opened from the main view's weapon button and after a defeat;
// closing it brings the main view back.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/KeyValueUpdate.h"
#include "game/screens/AdOfferFlow.h"
#include "game/tables/TableRecords.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class RawImage;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace game {

class UIWeaponItem;

class UIMain_Weapon : public UIBase {
public:
    static constexpr float kScrollSeconds = 0.35f;
    static constexpr float kTipPeriod = 5.0f;

    float xSpeed = 10.0f;                    // yaw degrees per unit of horizontal pointer axis
    float damper = 5.0f;                     // smoothing rate per second
    glm::vec2 vClickRange{700.0f, 1100.0f};  // band of a turning drag, reference pixels from the bottom
    bool canRotation_X = true;
    bool canRotation_Y = true;
    glm::vec2 CurrentAngles{0.0f};  // applied pitch (x) and yaw (y) of the hero, degrees
    glm::vec2 targetAngles{0.0f};

    void Display() override;
    void Hiding() override;
    // "Main_Weapon_Select": the frame moves and the hero takes the weapon.
    void WeaponSelect(const KeyValueUpdate* kv);
    // "Main_Weapon_Buy": the attack line with the new total.
    void WeaponBuy(const KeyValueUpdate* kv);
    void UpdateGuideTip(int);
    // After every per-frame update: turns the hero by the drag.
    void LateUpdate() override;

    const std::vector<engine::Weak<UIWeaponItem>>& Items() const { return listUIWeaponItem; }
    int SelectedWeapon() const { return nSeceleWeapon; }
    engine::Node* Hero() const { return objHero.Get(); }
    engine::Node* HeldWeapon() const { return objWeapon.Get(); }

protected:
    void OnInit() override;
    void OnDestroy() override;
    void OnBtnClickMask() override;
    // Esc: out as the close button goes.
    bool OnBackKey() override;

private:
    void BuildList();
    void CreateHero();
    void CreateWeapon();
    void Select(int id, bool on);

    engine::Weak<engine::ui::Text> Text_Hp;
    engine::Weak<engine::ui::Text> Text_Atk;
    engine::Weak<engine::ui::Text> Text_Tip;
    engine::Weak<engine::ui::RawImage> Img_Role;
    engine::Weak<engine::ui::ScrollRect> rectWeapon;
    engine::Weak<engine::Node> tranWeaponParent;               // "Content": parent of the entries
    std::vector<engine::Weak<UIWeaponItem>> listUIWeaponItem;  // index = weapon id - 1
    int nSeceleWeapon = 1;                                     // id shown as selected (not saved)
    const WeaponInfo* weaponInfo = nullptr;
    const RoleInfo* roleInfo = nullptr;
    engine::Weak<engine::Node> objHero;
    engine::Weak<engine::Node> objWeapon;
    CTimeAlarmMgr::Alarm m_AlarmTip;
    AdOfferFlow advert_{EM_AdType::Weapon, EM_DataType::WeaponAd};
};

}  // namespace game
