/*
 * Pays the selected level's nAdAccStone while being displayed and shows the same figure, so
 * closing the dialog grants nothing more. Display arms m_bShown; the next Hiding disarms it and
 * sends the acceleration reset, then the currency refresh.
 */
#include "game/screens/UIMain_RewardTip.h"

#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/CTBLInfo.h"

namespace game {

void UIMain_RewardTip::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Value = find.Get<engine::ui::Text>("Text_Value");
}

void UIMain_RewardTip::Display() {
    UIBase::Display();
    AnimationScale(0.2f);
    m_bShown = true;
    // Without a record for the selected level the amount is 0, the text reads "x0" and the grant
    // is called with 0.
    levelInfo = CTBLInfo::Instance().GetSceneLevelInfo(PlayerData::Instance().Data().nCurSelectLevel);
    const int stone = levelInfo ? levelInfo->nAdAccStone : 0;
    if (engine::ui::Text* t = Text_Value.Get()) t->SetText("x" + std::to_string(stone));
    RewardGrants::Stone(stone);
}

void UIMain_RewardTip::Hiding() {
    UIBase::Hiding();
    levelInfo = nullptr;
    // Only a tip that was shown announces the reset (hiding runs twice at times).
    if (!m_bShown) return;
    // Cleared before the messages go out, so a listener that hides this dialog again cannot send
    // them twice.
    m_bShown = false;
    MessageCenter::SendMessage(MessageType::MainLevel_AccCount_Reset);
    MessageCenter::SendMessage(MessageType::Main_Updata_GoldStone);
}

}  // namespace game
