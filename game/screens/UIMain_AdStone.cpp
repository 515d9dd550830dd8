#include "game/screens/UIMain_AdStone.h"

#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace game {

void UIMain_AdStone::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Content = find.Get<engine::ui::Text>("Text_Content");
    Text_Tip = find.Get<engine::ui::Text>("Text_Tip");
    Text_Value = find.Get<engine::ui::Text>("Text_Value");
    if (engine::ui::Text* t = Text_Content.Get()) t->SetText(Constants::Ad_DiamondText1);
    if (engine::ui::Text* t = Text_Tip.Get()) t->SetText(Constants::Ad_DiamondText2);
}

void UIMain_AdStone::Display() {
    UIBase::Display();
    levelInfo = CTBLInfo::Instance().GetSceneLevelInfo(PlayerData::Instance().Data().nCurSelectLevel);
    if (engine::ui::Text* t = Text_Value.Get()) t->SetText("x" + std::to_string(levelInfo ? levelInfo->nAdStone : 0));
    flow.Load(AdOfferFlow::Handler(this, &UIMain_AdStone::AdReward));
}

void UIMain_AdStone::Hiding() {
    UIBase::Hiding();
    levelInfo = nullptr;
    flow.Preload();
}

void UIMain_AdStone::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Ad") flow.Watch(AdOfferFlow::Handler(this, &UIMain_AdStone::AdReward));
}

void UIMain_AdStone::AdReward(const KeyValueUpdate* kv) {
    std::optional<int> answer = flow.Answer(kv);
    if (!answer) return;
    if (*answer == 1 && levelInfo) RewardGrants::Stone(levelInfo->nAdStone);
    CloseUIForm();
}

}  // namespace game
