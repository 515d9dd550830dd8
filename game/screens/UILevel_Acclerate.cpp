#include "game/screens/UILevel_Acclerate.h"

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

namespace game {
namespace {

int Remaining(PlayerInfo& data) { return WallTimer::Left(data.nAccAttackTimeSec, data.timeAccAttack); }

}  // namespace

UILevel_Acclerate::UILevel_Acclerate()
    : UIAdOffer({.ad = EM_AdType::BattleAcc,
                 .event = EM_DataType::AttackAcc,
                 .showType = UIShowType::Normal,
                 .content = &Constants::Ad_BattleSpeedUpText1,
                 .tip = &Constants::Ad_BattleSpeedUpText2,
                 .button = "Btn_Acclerate",
                 .repeats = true}) {}

void UILevel_Acclerate::OnInit() {
    UIAdOffer::OnInit();
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Time = find.Get<engine::ui::Text>("Text_Time");
    Text_Reward = find.Get<engine::ui::Text>("Text_Reward");
    if (engine::Node* row = find.Node("Slider/Progress"))
        for (size_t i = 0; i < row->ChildCount(); ++i) tranProgress.emplace_back(row->Child(i));
}

void UILevel_Acclerate::Shown() {
    AnimationScale(0.2f);
    ListenWhileShown(MessageType::MainLevel_AccCount_Reset, &UILevel_Acclerate::AccRewardReset);
    PlayerInfo& data = PlayerData::Instance().Data();
    levelInfo = CTBLInfo::Instance().GetSceneLevelInfo(data.nCurSelectLevel);
    UpdataAccTime();
    SetSliderProgress(data.nAccAttackCount);
    if (engine::ui::Text* t = Text_Reward.Get())
        t->SetText("x" + std::to_string(levelInfo ? levelInfo->nAdAccStone : 0));
    if (Remaining(data) > 0) InitAcc();
}

void UILevel_Acclerate::Hidden() {
    levelInfo = nullptr;
    refresh.Stop();
}

void UILevel_Acclerate::OnDestroy() {
    refresh.Stop();
    UIAdOffer::OnDestroy();
}

void UILevel_Acclerate::Watched() {
    PlayerInfo& data = PlayerData::Instance().Data();
    // A period that ran out counts as over even when nobody cleared it: the advert starts a new
    // one rather than topping up a spent one.
    WallTimer::Grant(data.nAccAttackTimeSec, data.timeAccAttack, Constants::Ad_BattleSpeedUpTime);
    AccOffer::CountAdvert(data.nAccAttackCount, [this](int n) { SetSliderProgress(n); });
    RewardGrants::Save();
    UpdataAccTime();
    InitAcc();
    MessageCenter::SendMessage(MessageType::Level_Acclerate_Start);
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
    if (left <= 0) refresh.Stop();
}

void UILevel_Acclerate::InitAcc() {
    refresh.Start(GetNode(), [this] { UpdataAccTime(); });
}

}  // namespace game
