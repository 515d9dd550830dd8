#include "game/screens/UIMain_AdGold.h"

#include "engine/ui/Text.h"
#include "game/player/CHelperValue.h"
#include "game/player/PlayerData.h"
#include "game/player/Value.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace game {

void UIMain_AdGold::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Content = find.Get<engine::ui::Text>("Text_Content");
    Text_Tip = find.Get<engine::ui::Text>("Text_Tip");
    Text_Value = find.Get<engine::ui::Text>("Text_Value");
    Text_Ad = find.FirstBelow<engine::ui::Text>("Btn_Ad");
    Img_Video = find.Optional("Btn_Ad/Img_Video");
    if (engine::ui::Text* t = Text_Content.Get()) t->SetText(Constants::Ad_GoldText1);
    if (engine::ui::Text* t = Text_Tip.Get()) t->SetText(Constants::Ad_GoldText2);
}

mpz_class UIMain_AdGold::Amount() {
    const RoleInfo* role = CTBLInfo::Instance().GetRoleInfo(PlayerData::Instance().Data().nRoleUnlockLevel);
    return role ? Value(role->fAdGold, role->nAdGoldLevel).v() : mpz_class(0);
}

void UIMain_AdGold::Display() {
    UIBase::Display();
    info = CTBLInfo::Instance().GetRoleInfo(PlayerData::Instance().Data().nRoleUnlockLevel);
    if (engine::ui::Text* t = Text_Value.Get()) t->SetText("x" + CHelper::ValueToString(Amount()));
    // The first gift needs no advert: the button says so.
    const bool free = !PlayerData::Instance().Data().bFirstFreeGold;
    if (engine::ui::Text* t = Text_Ad.Get()) t->SetText(free ? "免费领取" : "观看视频");
    if (engine::Node* n = Img_Video.Get()) n->SetActive(!free);
    // The tip promises the free first gift; once it is taken the promise would mislead.
    if (engine::ui::Text* t = Text_Tip.Get()) t->SetText(free ? Constants::Ad_GoldText2 : "");
    flow.Load(AdOfferFlow::Handler(this, &UIMain_AdGold::AdReward));
}

void UIMain_AdGold::Hiding() {
    UIBase::Hiding();
    info = nullptr;
    flow.Preload();
}

void UIMain_AdGold::OnBtnClick(const std::string& name, engine::Node*) {
    if (name != "Btn_Ad") return;
    PlayerInfo& data = PlayerData::Instance().Data();
    if (!data.bFirstFreeGold) {
        data.bFirstFreeGold = true;
        RewardGrants::Gold(Amount());
        CloseUIForm();
        return;
    }
    flow.Watch(AdOfferFlow::Handler(this, &UIMain_AdGold::AdReward));
}

void UIMain_AdGold::AdReward(const KeyValueUpdate* kv) {
    std::optional<int> answer = flow.Answer(kv);
    if (!answer) return;
    // Looked up again: the highest role may have risen while the advert played.
    if (*answer == 1) RewardGrants::Gold(Amount());
    CloseUIForm();
}

}  // namespace game
