#pragma once
// The pause dialog "Level_Pause" over the battle: game time stands still while it is open. It
// closes through "Btn_Start" or the back key; however it closes, hiding it gives the battle its
// speed back (accelerated while acceleration time is left). Its own pop-in runs on real time,
// since game time is 0 while it shows.
#include "engine/tween/Tween.h"
#include "game/ui/UIBase.h"

namespace game {

class UILevel_Pause : public UIBase {
public:
    void Display() override;
    void Hiding() override;

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;

private:
    engine::tween::Tween popIn;
};

}  // namespace game
