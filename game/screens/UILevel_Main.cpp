/*
 * Shows the battle's counters and turns button presses into messages or dialogs. Display registers
 * the listeners, fills the labels and only then announces the start; from there the wave and
 * captive texts change by message alone. The acceleration button is either bobbing or counting
 * down: InitAcc starts the repeating alarm and stops the bob, and UpdataAccTime swaps them back
 * when the time is up. The alarm and the bob both run until stopped, so Hiding ends both.
 */
#include "game/screens/UILevel_Main.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/ui/UIManager.h"
#include "game/world/BattleRules.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

// The children the two views switch between.
constexpr const char* kStateView[] = {"Text_State", "Img_Mask"};
constexpr const char* kPlayView[] = {"Wave", "Captive", "Btn_Pause", "Btn_Acclerate", "Btn_Forward", "Btn_Backoff"};

}  // namespace

void UILevel_Main::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::Normal;
    CurUIType().UI_ShowType = UIShowType::Normal;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Wave = find.FirstBelow<engine::ui::Text>("Wave");
    Text_Captive = find.FirstBelow<engine::ui::Text>("Captive");
    Text_State = find.Get<engine::ui::Text>("Text_State");
    Text_ACC = find.FirstBelow<engine::ui::Text>("Btn_Acclerate");
    tranAccBtn = find.Get<engine::ui::RectTransform>("Btn_Acclerate");
    for (const char* name : kStateView) FindRequired(name);
    for (const char* name : kPlayView) FindRequired(name);
    // The rest position is taken once, before the first bob moves the button; AccBtnTipAnimation
    // returns to it each time.
    if (engine::ui::RectTransform* rt = tranAccBtn.Get()) vAccBtnPos = rt->AnchoredPosition();
    engine::Log::Info("vAccBtnPos:(" + std::to_string(vAccBtnPos.x) + ", " + std::to_string(vAccBtnPos.y) + ", 0)");
}

void UILevel_Main::Display() {
    UIBase::Display();
    // Listening first: the fight state announces the first wave right after showing the HUD.
    ListenWhileShown(MessageType::Level_Update_Wave, &UILevel_Main::UpdataWave);
    ListenWhileShown(MessageType::Level_Update_Captive, &UILevel_Main::UpdataCaptive);
    ListenWhileShown(MessageType::Level_Acclerate_Start, &UILevel_Main::InitAcc);
    // The state view stands only while the labels below are filled; the play view replaces it
    // before Display returns.
    UpdataView(false);
    AccBtnTipAnimation(true);
    PlayerInfo& player = PlayerData::Instance().Data();
    // An acceleration that is already running when the HUD opens gets its alarm here, through the
    // same handler the message uses, and the bob started just above stops again.
    if (player.nAccAttackTimeSec >= 1 && RemainingBattleAcc(player) >= 1) InitAcc(nullptr);
    UpdataAccTime(0);
    if (engine::ui::Text* t = Text_Captive.Get()) t->SetText("0");
    UpdataView(true);
    // Sent last, so whatever answers it finds the listeners registered and the labels set.
    MessageCenter::SendMessage(MessageType::Level_Game_Start);
}

void UILevel_Main::Hiding() {
    UIBase::Hiding();
    StopAccAlarm();
    accBob.Kill();
}

void UILevel_Main::OnDestroy() {
    // Covers a form destroyed while still shown; after Hiding the handle is already empty and this
    // does nothing. The alarm's callback captures this, so it must not outlive the form.
    StopAccAlarm();
    UIBase::OnDestroy();
}

void UILevel_Main::StopAccAlarm() {
    if (!alarmAccTime) return;
    // At shutdown the alarm manager may be gone before the form; then only the handle is dropped.
    if (Singleton<CTimeAlarmMgr>::Exists()) AlarmMgr().RemoveAlarm(alarmAccTime);
    alarmAccTime.reset();
}

void UILevel_Main::UpdataView(bool show) {
    for (const char* name : kStateView)
        if (engine::Node* n = UIObj(name)) n->SetActive(!show);
    for (const char* name : kPlayView)
        if (engine::Node* n = UIObj(name)) n->SetActive(show);
}

void UILevel_Main::UpdataWave(const KeyValueUpdate* kv) {
    if (!kv) return;
    // The wave travels as the message's key, whereas the captive count below is its int value.
    if (engine::ui::Text* t = Text_Wave.Get()) t->SetText(texts::Format(tx::Battle_Wave, {kv->GetKey()}));
}

void UILevel_Main::UpdataCaptive(const KeyValueUpdate* kv) {
    const int* count = kv ? kv->ValueAs<int>() : nullptr;
    if (!count) return;
    if (engine::ui::Text* t = Text_Captive.Get()) t->SetText(std::to_string(*count));
}

void UILevel_Main::InitAcc(const KeyValueUpdate*) {
    // One refresh alarm however often acceleration is granted.
    StopAccAlarm();
    alarmAccTime = AlarmMgr().SetAlarm(kAccRefresh, true, [this](int i) { UpdataAccTime(i); });
    AccBtnTipAnimation(false);
}

void UILevel_Main::UpdataAccTime(int) {
    const int remaining = RemainingBattleAcc(PlayerData::Instance().Data());
    if (engine::ui::Text* t = Text_ACC.Get())
        t->SetText(remaining <= 0
                       ? texts::Get(tx::Acc_Ready) + "\n00:00"
                       : texts::Get(tx::Acc_Running) + "\n" + CHelper::TimeToMS(static_cast<float>(remaining)));
    // Without an alarm this call only writes the label, as in Display. With one, StopAccAlarm
    // empties the handle, so the switch back to bobbing happens once per acceleration.
    if (remaining <= 0 && alarmAccTime) {
        StopAccAlarm();
        AccBtnTipAnimation(true);
    }
}

void UILevel_Main::AccBtnTipAnimation(bool play) {
    engine::ui::RectTransform* rt = tranAccBtn.Get();
    if (!rt) return;
    accBob.Kill();
    // The bob is relative to where the button stands, so starting from a half-finished one would
    // shift it a little further each time.
    rt->SetAnchoredPosition(vAccBtnPos);
    if (!play) return;
    // The bob keeps its pace in real seconds whatever the battle speed; a paused or unset scale
    // must not give a loop of no length.
    const float scale = engine::Time::TimeScale();
    // At a time scale of 2 the move takes 1 second of game time, which is half a real second. The
    // scale is read only here, so the length stays fixed until the bob is started again.
    const float duration = 0.5f * (scale > 0.0f ? scale : 1.0f);
    accBob = engine::tween::DOLocalMoveY(rt->GetNode(), kBobHeight, std::max(duration, 0.05f))
                 .SetRelative()
                 .SetEase(engine::tween::Ease::Linear)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void UILevel_Main::OnBtnClick(const std::string& name, engine::Node*) {
    UIManager* ui = UIManager::Instance();
    if (name == "Btn_Pause" && ui) ui->ShowUI(UIName::UILevel_Pause);
    if (name == "Btn_Acclerate" && ui) ui->ShowUI(UIName::UILevel_Acclerate);
    if (name == "Btn_Forward") MessageCenter::SendMessage(MessageType::Level_Mode_Forfward);
    if (name == "Btn_Backoff") MessageCenter::SendMessage(MessageType::Level_Mode_Backoff);
}

}  // namespace game
