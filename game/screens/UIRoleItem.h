#pragma once
// One entry of the role shop in the main view: the role's level and quality frame, and once the
// role is unlocked its rendered preview, its price and a buy button (greyed while the gold does
// not reach the price, or the level at which it becomes buyable). Buying pays the price, raises
// it for next time and asks the main state for a new role on the field; refusals show a tip and
// count toward the gold and acceleration offers. Tapping the preview opens the role card.
#include <gmpxx.h>

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageListeners.h"
#include "game/player/PlayerInfo.h"
#include "game/screens/RoleShopRules.h"
#include "game/tables/TableRecords.h"

namespace engine::ui {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace game {

class UIRoleItem : public engine::Component {
public:
    static constexpr float kTipSeconds = 3.0f;

    // Fills the entry for role `level` (a level without a table row leaves it as it is).
    void Init(int level);
    // Recomputes the state from the unlock level and redraws what changed.
    void UpdateItemState();
    EM_UIRoleState GetRoleItemState(int nUpLevel) const;
    // "Main_Updata_GoldStone" once buyable: greys the buy button while the gold is short.
    void UpdateBuyBtnState(const KeyValueUpdate* kv);
    void OnBtnClickBuyPerson();
    void OnBtnClickShowRole();

    EM_UIRoleState State() const { return em_RoleState; }
    const RoleInfo* Info() const { return info; }
    const RoleClickInfo& ClickInfo() const { return clickInfo; }

    bool WantsFrameCalls() const override { return false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The entry's price record and the number it holds (parsed here unless given), and its text.
    void SetClickInfo(RoleClickInfo click, const mpz_class* parsed = nullptr);
    void SetPriceText(const std::string& text);
    void ShowTip(const std::string& text) const;

    engine::Weak<engine::Node> tranLock;       // "Lock": shown while locked
    engine::Weak<engine::Node> tranUnLock;     // "UnLock": shown once unlocked
    engine::Weak<engine::ui::Button> Btn_Buy;  // "UnLock/Btn_Buy"
    engine::Weak<engine::Node> Img_Lock;       // greyed cover over the buy button
    engine::Weak<engine::ui::Text> text_Level;
    engine::Weak<engine::ui::Image> Img_Color;    // quality frame
    engine::Weak<engine::ui::RawImage> Img_Role;  // the preview; also a button
    engine::Weak<engine::ui::Text> Text_Gold;     // price, or the level it is buyable from
    const RoleInfo* info = nullptr;
    RoleClickInfo clickInfo;  // the current price, taken when the entry became buyable
    mpz_class price_;         // clickInfo.Gold as a number, parsed once per change
    EM_UIRoleState em_RoleState = EM_UIRoleState::None;
    MessageListeners goldListener;      // UpdateBuyBtnState, from the moment the entry is buyable
    MessageListeners languageListener;  // RewritePrice, for the entry's life
    // The price label again, in the language and notation just chosen.
    void RewritePrice(const KeyValueUpdate* kv);
};

}  // namespace game
