#pragma once
// The stone offer "Main_AdStone": the selected level's advert stone for an advert. Opened from
// the currency bar's stone and by the weapon list when stone is short.
#include "game/screens/UIAdOffer.h"
#include "game/tables/TableRecords.h"

namespace game {

class UIMain_AdStone : public UIAdOffer {
public:
    UIMain_AdStone();

protected:
    void OnInit() override;
    void Shown() override;
    void Hidden() override;
    void Watched() override;

private:
    engine::Weak<engine::ui::Text> Text_Value;
    const SceneLevelInfo* levelInfo = nullptr;  // the selected level, taken at display
};

}  // namespace game
