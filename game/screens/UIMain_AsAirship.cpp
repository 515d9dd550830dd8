#include "game/screens/UIMain_AsAirship.h"

#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/Constants.h"

namespace game {

void UIMain_AsAirship::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Content = find.Get<engine::ui::Text>("Text_Content");
    Text_Tip = find.Get<engine::ui::Text>("Text_Tip");
    if (engine::ui::Text* t = Text_Content.Get()) t->SetText(Constants::Ad_AirshipText1);
    if (engine::ui::Text* t = Text_Tip.Get()) t->SetText(Constants::Ad_AirshipText2);
    // What the airship brings: its number of heroes.
    if (auto* t = find.Get<engine::ui::Text>("Text_Value"))
        t->SetText("x" + std::to_string(Constants::Ad_AirshipDropNum) + " 英雄");
}

void UIMain_AsAirship::Display() {
    UIBase::Display();
    flow.Load(AdOfferFlow::Handler(this, &UIMain_AsAirship::AdReward));
}

void UIMain_AsAirship::Hiding() {
    UIBase::Hiding();
    flow.Preload();
}

void UIMain_AsAirship::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Ad") flow.Watch(AdOfferFlow::Handler(this, &UIMain_AsAirship::AdReward));
}

void UIMain_AsAirship::AdReward(const KeyValueUpdate* kv) {
    std::optional<int> answer = flow.Answer(kv);
    if (!answer) return;
    if (*answer == 1) {
        MessageCenter::SendMessage(MessageType::Main_Airship_Start);
        RewardGrants::Save();
    }
    CloseUIForm();
}

}  // namespace game
