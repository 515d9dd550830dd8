#pragma once
// The airship offer "Main_AdAirship": the waiting airship drops its roles onto the field for an
// advert ("Main_Airship_Start"). Opened by a tap on the waiting airship.
#include "game/screens/UIAdOffer.h"

namespace game {

class UIMain_AsAirship : public UIAdOffer {
public:
    UIMain_AsAirship();

protected:
    void OnInit() override;
    void Watched() override;
};

}  // namespace game
