#pragma once
// The currency bar "Main_Value" over the idle field: gold in unit notation, stone, and the number
// of captive roles waiting. Tapping the gold or the stone opens its reward offer; a paid-out gold
// or stone reward plays a burst of icons into the counter. The main state shows it with the main
// view and closes it when a battle starts.
#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class UIPropCollectEffect;

class UIMain_Value : public UIBase {
public:
    void Display() override;

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;

private:
    void UpdateGoldAndStone(const KeyValueUpdate* kv);
    void PlayGoldEffect(const KeyValueUpdate* kv);
    void PlayStoneEffect(const KeyValueUpdate* kv);
    void WriteCurrencies();

    engine::Weak<engine::ui::Text> TextGold;
    engine::Weak<engine::ui::Text> TextStone;
    engine::Weak<engine::ui::Text> Text_Capture;
    engine::Weak<UIPropCollectEffect> goldEffect;
    engine::Weak<UIPropCollectEffect> stoneEffect;
};

}  // namespace game
