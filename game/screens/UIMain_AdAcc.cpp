#include "game/screens/UIMain_AdAcc.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/player/WallTimer.h"
#include "game/screens/FormControls.h"
#include "game/screens/MergeAccClock.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {
const glm::vec4 kLit{1.0f, 0.83f, 0.30f, 1.0f};
const glm::vec4 kDark{0.23f, 0.28f, 0.44f, 1.0f};
}  // namespace

void UIMain_AdAcc::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Content = find.Get<engine::ui::Text>("Text_Content");
    Text_Tip = find.Get<engine::ui::Text>("Text_Tip");
    Text_Time = find.Get<engine::ui::Text>("Text_Time");
    Text_Stone = find.Get<engine::ui::Text>("Text_Stone");
    if (engine::Node* row = find.Node("Slider/Progress"))
        for (size_t i = 0; i < row->ChildCount(); ++i)
            if (auto* image = row->Child(i)->GetComponent<engine::ui::Image>()) tranProgress.emplace_back(image);
    if (engine::ui::Text* t = Text_Content.Get()) t->SetText(Constants::Ad_IdleSpeedUpText1);
    if (engine::ui::Text* t = Text_Tip.Get()) t->SetText(Constants::Ad_IdleSpeedUpText2);
}

void UIMain_AdAcc::Display() {
    UIBase::Display();
    MessageCenter::RegisterListener(MessageType::MainLevel_AccCount_Reset, {this, &UIMain_AdAcc::RefreshProgress});
    WriteTime();
    RefreshProgress(nullptr);
    levelInfo = CTBLInfo::Instance().GetSceneLevelInfo(PlayerData::Instance().Data().nCurSelectLevel);
    if (engine::ui::Text* t = Text_Stone.Get())
        t->SetText("x" + std::to_string(levelInfo ? levelInfo->nAdAccStone : 0));
    if (MergeAccClock::Remaining(PlayerData::Instance().Data()) > 0) StartRefresh();
    flow.Load(AdOfferFlow::Handler(this, &UIMain_AdAcc::AdReward));
}

void UIMain_AdAcc::Hiding() {
    UIBase::Hiding();
    RemoveListeners();
    StopRefresh();
    levelInfo = nullptr;
    flow.Forget();
}

void UIMain_AdAcc::OnDestroy() {
    RemoveListeners();
    StopRefresh();
    UIBase::OnDestroy();
}

void UIMain_AdAcc::RemoveListeners() {
    MessageCenter::RemoveListener(MessageType::MainLevel_AccCount_Reset, {this, &UIMain_AdAcc::RefreshProgress});
}

void UIMain_AdAcc::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Ad") flow.Watch(AdOfferFlow::Handler(this, &UIMain_AdAcc::AdReward));
}

void UIMain_AdAcc::AdReward(const KeyValueUpdate* kv) {
    std::optional<int> answer = flow.Answer(kv);
    if (!answer) return;
    if (*answer == 1) {
        PlayerInfo& data = PlayerData::Instance().Data();
        WallTimer::Grant(data.nAccComposeTimeSec, data.timeAccCompose, Constants::Ad_IdleSpeedUpTime);
        data.nAccComposeCount = std::min(data.nAccComposeCount + 1, kCycle);
        RefreshProgress(nullptr);
        if (data.nAccComposeCount >= kCycle) {
            UIManager* ui = UIManager::Instance();
            if (ui) ui->ShowUI(UIName::UIMain_RewardTip);
            // The cycle starts again only when the tip that pays its bonus really opened; the
            // row keeps its five lit until the tip closes.
            if (ui && ui->CheckViewIsShowByName(UIName::UIMain_RewardTip)) data.nAccComposeCount = 0;
        }
        MessageCenter::SendMessage(MessageType::Main_TimeCompose_Change);
        WriteTime();
        StartRefresh();
        RewardGrants::Save();
    }
    // The next advert loads at once, so the player can go on watching.
    flow.Load(AdOfferFlow::Handler(this, &UIMain_AdAcc::AdReward));
}

void UIMain_AdAcc::RefreshProgress(const KeyValueUpdate*) {
    const int lit = PlayerData::Instance().Data().nAccComposeCount;
    for (size_t i = 0; i < tranProgress.size(); ++i)
        if (engine::ui::Image* image = tranProgress[i].Get()) image->color = static_cast<int>(i) < lit ? kLit : kDark;
}

void UIMain_AdAcc::WriteTime() {
    if (engine::ui::Text* t = Text_Time.Get()) t->SetText(MergeAccClock::RemainingText(PlayerData::Instance().Data()));
}

void UIMain_AdAcc::StartRefresh() {
    if (alarmAccTime) return;
    alarmAccTime = AlarmMgr().SetAlarmByObj(kRefreshSeconds, true, GetNode(), [this](int) {
        WriteTime();
        if (MergeAccClock::Remaining(PlayerData::Instance().Data()) <= 0) StopRefresh();
    });
}

void UIMain_AdAcc::StopRefresh() {
    if (!alarmAccTime) return;
    alarmAccTime->bActive = false;
    AlarmMgr().RemoveAlarm(alarmAccTime);
    alarmAccTime.reset();
}

}  // namespace game
