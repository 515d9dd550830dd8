/*
 * Sets up the airship's advert offer on top of UIAdOffer: the constructor passes the advert, event
 * and texts, OnInit writes the hero count once, and Watched starts the drop.
 */
#include "game/screens/UIMain_AsAirship.h"

#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"
#include "game/tables/Constants.h"
#include "game/tables/TextKeys.h"

namespace game {

UIMain_AsAirship::UIMain_AsAirship()
    : UIAdOffer({.ad = EM_AdType::Airship,
                 .event = EM_DataType::Airship,
                 .content = &Constants::Ad_AirshipText1,
                 .tip = &Constants::Ad_AirshipText2}) {}

void UIMain_AsAirship::OnInit() {
    UIAdOffer::OnInit();
    // What the airship brings: its number of heroes.
    if (auto* t = FormControls(GetNode(), "form " + GetUIName()).Get<engine::ui::Text>("Text_Value"))
        t->SetText(texts::Format(tx::Airship_Drop, {std::to_string(Constants::Ad_AirshipDropNum)}));
}

void UIMain_AsAirship::Watched() {
    MessageCenter::SendMessage(MessageType::Main_Airship_Start);
    // Saved after the message, so whatever its handlers put into the record before returning is
    // stored too.
    RewardGrants::Save();
}

}  // namespace game
