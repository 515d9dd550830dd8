#include "game/screens/UILevel_Acclerate.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/player/WallTimer.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

int Remaining(PlayerInfo& data) { return WallTimer::Left(data.nAccAttackTimeSec, data.timeAccAttack); }

}  // namespace

void UILevel_Acclerate::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::Normal;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Time = find.Get<engine::ui::Text>("Text_Time");
    Text_Reward = find.Get<engine::ui::Text>("Text_Reward");
    Text_Content = find.Get<engine::ui::Text>("Text_Content");
    Text_Tip = find.Get<engine::ui::Text>("Text_Tip");
    if (engine::Node* row = find.Node("Slider/Progress"))
        for (size_t i = 0; i < row->ChildCount(); ++i) tranProgress.emplace_back(row->Child(i));
    if (engine::ui::Text* t = Text_Content.Get()) t->SetText(Constants::Ad_BattleSpeedUpText1);
    if (engine::ui::Text* t = Text_Tip.Get()) t->SetText(Constants::Ad_BattleSpeedUpText2);
}

void UILevel_Acclerate::Display() {
    UIBase::Display();
    AnimationScale(0.2f);
    MessageCenter::RegisterListener(MessageType::MainLevel_AccCount_Reset, {this, &UILevel_Acclerate::AccRewardReset});
    PlayerInfo& data = PlayerData::Instance().Data();
    levelInfo = CTBLInfo::Instance().GetSceneLevelInfo(data.nCurSelectLevel);
    UpdataAccTime();
    SetSliderProgress(data.nAccAttackCount);
    if (engine::ui::Text* t = Text_Reward.Get())
        t->SetText("x" + std::to_string(levelInfo ? levelInfo->nAdAccStone : 0));
    if (Remaining(data) > 0) InitAcc();
    flow.Load(AdOfferFlow::Handler(this, &UILevel_Acclerate::AdReward));
}

void UILevel_Acclerate::Hiding() {
    UIBase::Hiding();
    RemoveListeners();
    levelInfo = nullptr;
    StopRefresh();
    flow.Forget();
}

void UILevel_Acclerate::OnDestroy() {
    RemoveListeners();
    StopRefresh();
    UIBase::OnDestroy();
}

void UILevel_Acclerate::RemoveListeners() {
    MessageCenter::RemoveListener(MessageType::MainLevel_AccCount_Reset, {this, &UILevel_Acclerate::AccRewardReset});
}

void UILevel_Acclerate::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Acclerate") flow.Watch(AdOfferFlow::Handler(this, &UILevel_Acclerate::AdReward));
}

void UILevel_Acclerate::AdReward(const KeyValueUpdate* kv) {
    std::optional<int> answer = flow.Answer(kv);
    if (!answer) return;
    if (*answer == 1) {
        PlayerInfo& data = PlayerData::Instance().Data();
        // A period that ran out counts as over even when nobody cleared it: the advert starts a
        // new one rather than topping up a spent one.
        WallTimer::Grant(data.nAccAttackTimeSec, data.timeAccAttack, Constants::Ad_BattleSpeedUpTime);
        data.nAccAttackCount = std::min(data.nAccAttackCount + 1, kCycle);
        SetSliderProgress(data.nAccAttackCount);
        if (data.nAccAttackCount >= kCycle) {
            UIManager* ui = UIManager::Instance();
            if (ui) ui->ShowUI(UIName::UIMain_RewardTip);
            // The cycle starts again only when the tip that pays its bonus really opened; the
            // row keeps its five marks until the tip closes.
            if (ui && ui->CheckViewIsShowByName(UIName::UIMain_RewardTip)) data.nAccAttackCount = 0;
        }
        RewardGrants::Save();
        UpdataAccTime();
        InitAcc();
        MessageCenter::SendMessage(MessageType::Level_Acclerate_Start);
    }
    // The next advert loads at once, so the player can go on watching.
    flow.Load(AdOfferFlow::Handler(this, &UILevel_Acclerate::AdReward));
}

void UILevel_Acclerate::AccRewardReset(const KeyValueUpdate*) {
    SetSliderProgress(PlayerData::Instance().Data().nAccAttackCount);
}

void UILevel_Acclerate::SetSliderProgress(int n) {
    for (size_t i = 0; i < tranProgress.size(); ++i)
        if (engine::Node* mark = tranProgress[i].Get()) mark->SetActive(static_cast<int>(i) < n);
}

void UILevel_Acclerate::UpdataAccTime() {
    const int left = Remaining(PlayerData::Instance().Data());
    if (engine::ui::Text* t = Text_Time.Get())
        t->SetText(left <= 0 ? "00:00" : CHelper::TimeToMS(static_cast<float>(left)));
    if (left <= 0) StopRefresh();
}

void UILevel_Acclerate::InitAcc() {
    if (alarmAccTime) return;
    alarmAccTime = AlarmMgr().SetAlarmByObj(kRefreshSeconds, true, GetNode(), [this](int) { UpdataAccTime(); });
}

void UILevel_Acclerate::StopRefresh() {
    if (!alarmAccTime) return;
    alarmAccTime->bActive = false;
    AlarmMgr().RemoveAlarm(alarmAccTime);
    alarmAccTime.reset();
}

}  // namespace game
