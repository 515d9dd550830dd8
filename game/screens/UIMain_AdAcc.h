#pragma once
// The merge-acceleration offer "Main_AdAcc": each advert adds Ad_IdleSpeedUpTime seconds of
// faster merging (extending a running acceleration, restarting one that is over), and every
// fifth advert of a cycle also pays the selected level's bonus stone through the reward tip.
// The dialog stays open between adverts; its countdown follows the acceleration every 0.2 s of
// game time. Opened from the main view's acceleration button and by the role shop after
// repeated buys without a free place.
#include "game/screens/UIAccOffer.h"

namespace game {

class UIMain_AdAcc : public UIAccOffer {
public:
    UIMain_AdAcc();

protected:
    void Watched() override;
    int Remaining() const override;
    int AdvertCount() const override;
    void DrawRow(int lit) override;
};

}  // namespace game
