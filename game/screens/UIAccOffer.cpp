/*
 * Fills the dialog when it is shown and then rewrites the countdown on a repeating refresh until
 * no seconds are left. The derived dialog supplies the clock, the advert count and the drawing of
 * the row. OnInit has to bind the texts and marks before Shown can fill them.
 */
#include "game/screens/UIAccOffer.h"

#include "engine/ui/Text.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/tables/CTBLInfo.h"

namespace game {

void UIAccOffer::OnInit() {
    UIAdOffer::OnInit();
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Time = find.Get<engine::ui::Text>("Text_Time");
    Text_Stone = find.Get<engine::ui::Text>(stoneText_);
    if (engine::Node* row = find.Node("Slider/Progress"))
        for (size_t i = 0; i < row->ChildCount(); ++i) tranProgress.emplace_back(row->Child(i));
}

void UIAccOffer::Shown() {
    ListenWhileShown(MessageType::MainLevel_AccCount_Reset, &UIAccOffer::RefreshProgress);
    WriteTime();
    RefreshProgress(nullptr);
    levelInfo = CTBLInfo::Instance().GetSceneLevelInfo(PlayerData::Instance().Data().nCurSelectLevel);
    if (engine::ui::Text* t = Text_Stone.Get())
        t->SetText("x" + std::to_string(levelInfo ? levelInfo->nAdAccStone : 0));
    // An idle clock already reads "00:00" and needs no refresh. One that starts while the dialog
    // is open needs its own StartRefresh call.
    if (Remaining() > 0) StartRefresh();
}

void UIAccOffer::Hidden() {
    refresh.Stop();
    levelInfo = nullptr;
}

void UIAccOffer::OnDestroy() {
    // The refresh callback captures this, so it is stopped before the base is torn down.
    refresh.Stop();
    UIAdOffer::OnDestroy();
}

void UIAccOffer::RefreshProgress(const KeyValueUpdate*) { DrawRow(AdvertCount()); }

void UIAccOffer::WriteTime() {
    const int left = Remaining();
    if (engine::ui::Text* t = Text_Time.Get())
        t->SetText(left <= 0 ? "00:00" : CHelper::TimeToMS(static_cast<float>(left)));
}

void UIAccOffer::StartRefresh() {
    refresh.Start(GetNode(), [this] {
        // Writing before the check lets the last tick leave "00:00" on screen.
        WriteTime();
        if (Remaining() <= 0) refresh.Stop();
    });
}

}  // namespace game
