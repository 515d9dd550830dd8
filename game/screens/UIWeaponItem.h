#pragma once
// One entry of the weapon screen's list: the weapon's icon, level and attack bonus, and while it
// is not owned its price - a stone button (greyed while the stone is short) or an advert button
// counting the adverts watched towards it. Owned weapons show a mark and can be selected; the
// selected one wears a frame. Buying saves at once and tells the screen and the new-weapon card.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageListeners.h"
#include "game/screens/AdOfferFlow.h"
#include "game/tables/TableRecords.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

enum class EM_UIWeaponState : int { None = 0, Lock = 1, UnLock = 2, Select = 3 };

class UIWeaponItem : public engine::Component {
public:
    // Fills the entry for weapon `level` (an id without a table row leaves it as it is).
    void Init(int level);
    void UpdateItemState();
    static EM_UIWeaponState GetRoleItemState(int nLevel);
    void SetSelect(bool select);
    // Sets the icon sprite, unless the image has one already.
    void LoadWeaponIcon();
    // "Main_Updata_GoldStone": the grey cover over the stone button while stone is short.
    void UpdateBuyBtnState(const KeyValueUpdate* kv);
    void OnClickSelectWeapon();
    void OnClickBuy();
    // The advert service's answer: 1 when the advert was watched.
    void AdReward(const KeyValueUpdate* kv);

    const WeaponInfo* Info() const { return info; }
    EM_UIWeaponState State() const { return em_State; }

    bool WantsFrameCalls() const override { return false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The weapon is owned now: saved, the card shown, the screen told, the entry redrawn.
    void Acquire();
    void SetAdText(int count);

    engine::Weak<engine::ui::Image> img_Weapon;
    engine::Weak<engine::ui::Text> text_Level;
    engine::Weak<engine::ui::Text> text_Attack;
    engine::Weak<engine::Node> tranLock;    // purchase controls, while not owned
    engine::Weak<engine::Node> tranUnlock;  // owned mark
    engine::Weak<engine::Node> tranSelect;  // selection frame
    engine::Weak<engine::Node> Btn_Ad;
    engine::Weak<engine::Node> Btn_Stone;
    engine::Weak<engine::Node> Img_Lock;  // grey cover over the stone button
    engine::Weak<engine::ui::Text> Text_Ad;
    engine::Weak<engine::ui::Text> Text_Stone;
    const WeaponInfo* info = nullptr;
    EM_UIWeaponState em_State = EM_UIWeaponState::None;
    MessageListeners goldListener;  // UpdateBuyBtnState, once the entry has shown a stone price
    AdOfferFlow advert_{EM_AdType::Weapon, EM_DataType::WeaponAd};
};

}  // namespace game
