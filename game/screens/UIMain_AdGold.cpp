#include "game/screens/UIMain_AdGold.h"

#include "engine/ui/Text.h"
#include "game/player/CHelperValue.h"
#include "game/player/PlayerData.h"
#include "game/player/Value.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/tables/TextKeys.h"

namespace game {

UIMain_AdGold::UIMain_AdGold()
    : UIAdOffer({.ad = EM_AdType::Gold,
                 .event = EM_DataType::Gold,
                 .content = &Constants::Ad_GoldText1,
                 .tip = &Constants::Ad_GoldText2}) {}

void UIMain_AdGold::OnInit() {
    UIAdOffer::OnInit();
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Value = find.Get<engine::ui::Text>("Text_Value");
    Text_Ad = find.FirstBelow<engine::ui::Text>("Btn_Ad");
    Img_Video = find.Optional("Btn_Ad/Img_Video");
}

mpz_class UIMain_AdGold::Amount() {
    const RoleInfo* role = CTBLInfo::Instance().GetRoleInfo(PlayerData::Instance().Data().nRoleUnlockLevel);
    return role ? Value(role->fAdGold, role->nAdGoldLevel).v() : mpz_class(0);
}

void UIMain_AdGold::Shown() {
    if (engine::ui::Text* t = Text_Value.Get()) t->SetText("x" + CHelper::ValueToString(Amount()));
    // The first gift needs no advert: the button says so.
    const bool free = !PlayerData::Instance().Data().bFirstFreeGold;
    if (engine::ui::Text* t = Text_Ad.Get()) t->SetText(texts::Get(free ? tx::AdGold_Free : tx::AdGold_Watch));
    if (engine::Node* n = Img_Video.Get()) n->SetActive(!free);
    // The tip promises the free first gift; once it is taken the promise would mislead.
    if (engine::ui::Text* t = Text_Tip.Get()) t->SetText(free ? Constants::Shown(Constants::Ad_GoldText2) : "");
}

void UIMain_AdGold::OnBtnClick(const std::string& name, engine::Node* obj) {
    PlayerInfo& data = PlayerData::Instance().Data();
    if (name == "Btn_Ad" && !data.bFirstFreeGold) {
        data.bFirstFreeGold = true;
        RewardGrants::Gold(Amount());
        CloseUIForm();
        return;
    }
    UIAdOffer::OnBtnClick(name, obj);
}

// Looked up again: the highest role may have risen while the advert played.
void UIMain_AdGold::Watched() { RewardGrants::Gold(Amount()); }

}  // namespace game
