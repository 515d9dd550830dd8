#include "game/screens/UIMain_AdAcc.h"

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

namespace game {
namespace {
const glm::vec4 kLit{1.0f, 0.83f, 0.30f, 1.0f};
const glm::vec4 kDark{0.23f, 0.28f, 0.44f, 1.0f};
}  // namespace

UIMain_AdAcc::UIMain_AdAcc()
    : UIAdOffer({.ad = EM_AdType::ComposeAcc,
                 .event = EM_DataType::ComposeAcc,
                 .content = &Constants::Ad_IdleSpeedUpText1,
                 .tip = &Constants::Ad_IdleSpeedUpText2,
                 .repeats = true}) {}

void UIMain_AdAcc::OnInit() {
    UIAdOffer::OnInit();
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Time = find.Get<engine::ui::Text>("Text_Time");
    Text_Stone = find.Get<engine::ui::Text>("Text_Stone");
    if (engine::Node* row = find.Node("Slider/Progress"))
        for (size_t i = 0; i < row->ChildCount(); ++i)
            if (auto* image = row->Child(i)->GetComponent<engine::ui::Image>()) tranProgress.emplace_back(image);
}

void UIMain_AdAcc::Shown() {
    ListenWhileShown(MessageType::MainLevel_AccCount_Reset, &UIMain_AdAcc::RefreshProgress);
    WriteTime();
    RefreshProgress(nullptr);
    levelInfo = CTBLInfo::Instance().GetSceneLevelInfo(PlayerData::Instance().Data().nCurSelectLevel);
    if (engine::ui::Text* t = Text_Stone.Get())
        t->SetText("x" + std::to_string(levelInfo ? levelInfo->nAdAccStone : 0));
    if (MergeAccClock::Remaining(PlayerData::Instance().Data()) > 0) StartRefresh();
}

void UIMain_AdAcc::Hidden() {
    refresh.Stop();
    levelInfo = nullptr;
}

void UIMain_AdAcc::OnDestroy() {
    refresh.Stop();
    UIAdOffer::OnDestroy();
}

void UIMain_AdAcc::Watched() {
    PlayerInfo& data = PlayerData::Instance().Data();
    WallTimer::Grant(data.nAccComposeTimeSec, data.timeAccCompose, Constants::Ad_IdleSpeedUpTime);
    AccOffer::CountAdvert(data.nAccComposeCount, [this](int) { RefreshProgress(nullptr); });
    MessageCenter::SendMessage(MessageType::Main_TimeCompose_Change);
    WriteTime();
    StartRefresh();
    RewardGrants::Save();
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
    refresh.Start(GetNode(), [this] {
        WriteTime();
        if (MergeAccClock::Remaining(PlayerData::Instance().Data()) <= 0) refresh.Stop();
    });
}

}  // namespace game
