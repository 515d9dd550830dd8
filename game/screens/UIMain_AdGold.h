#pragma once
// The gold offer "Main_AdGold": a gift of gold worth the highest role reached, for an advert; a
// profile's first gift is free. Opened from the currency bar's gold and by the role shop after
// repeated buys without enough gold.
#include <gmpxx.h>

#include "game/screens/UIAdOffer.h"

namespace game {

class UIMain_AdGold : public UIAdOffer {
public:
    UIMain_AdGold();

    // The gift: the role record's advert gold of the highest role level reached.
    static mpz_class Amount();

protected:
    void OnInit() override;
    // The first press pays the free gift at once; later ones play the advert.
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    void Shown() override;
    void Watched() override;

private:
    engine::Weak<engine::ui::Text> Text_Value, Text_Ad;
    engine::Weak<engine::Node> Img_Video;
};

}  // namespace game
