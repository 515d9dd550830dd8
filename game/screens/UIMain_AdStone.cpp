/*
 * Offers stone for an advert, taking the amount from the level selected when the dialog is shown.
 * That level is held until the dialog hides, so the payment matches the number displayed even if
 * the selection changes meanwhile.
 */
#include "game/screens/UIMain_AdStone.h"

#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace game {

UIMain_AdStone::UIMain_AdStone()
    : UIAdOffer({.ad = EM_AdType::Stone,
                 .event = EM_DataType::Stone,
                 .content = &Constants::Ad_DiamondText1,
                 .tip = &Constants::Ad_DiamondText2}) {}

void UIMain_AdStone::OnInit() {
    UIAdOffer::OnInit();
    Text_Value = FormControls(GetNode(), "form " + GetUIName()).Get<engine::ui::Text>("Text_Value");
}

void UIMain_AdStone::Shown() {
    levelInfo = CTBLInfo::Instance().GetSceneLevelInfo(PlayerData::Instance().Data().nCurSelectLevel);
    if (engine::ui::Text* t = Text_Value.Get()) t->SetText("x" + std::to_string(levelInfo ? levelInfo->nAdStone : 0));
}

void UIMain_AdStone::Hidden() { levelInfo = nullptr; }

// Has to run before Hidden, which forgets the level; without a level nothing is paid, just as the
// dialog then shows "x0".
void UIMain_AdStone::Watched() {
    if (levelInfo) RewardGrants::Stone(levelInfo->nAdStone);
}

}  // namespace game
