#pragma once
// The battle acceleration dialog "Level_Acclerate", laid over the battle HUD while the battle
// runs on: each advert adds Ad_BattleSpeedUpTime seconds of faster battle (extending a running
// acceleration, starting a new one when the last has run out) and posts "Level_Acclerate_Start",
// on which the fight state raises the time scale; every fifth advert of a cycle pays the level's
// bonus stone through the reward tip. Its countdown follows the wall clock every 0.2 s. Opened
// from the HUD's acceleration button; the fight state closes it when the battle ends.
#include "game/screens/UIAccOffer.h"

namespace game {

class UILevel_Acclerate : public UIAccOffer {
public:
    UILevel_Acclerate();

protected:
    void Shown() override;
    void Watched() override;
    int Remaining() const override;
    int AdvertCount() const override;
    void DrawRow(int lit) override;
};

}  // namespace game
