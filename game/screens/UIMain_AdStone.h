#pragma once
// The stone offer "Main_AdStone": the selected level's advert stone for an advert. Opened from
// the currency bar's stone and by the weapon list when stone is short.
#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/screens/AdOfferFlow.h"
#include "game/tables/TableRecords.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class UIMain_AdStone : public UIBase {
public:
    void Display() override;
    void Hiding() override;
    void AdReward(const KeyValueUpdate* kv);

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;

private:
    engine::Weak<engine::ui::Text> Text_Content, Text_Tip, Text_Value;
    const SceneLevelInfo* levelInfo = nullptr;  // the selected level, taken at display
    AdOfferFlow flow{EM_AdType::Stone, EM_DataType::Stone};
};

}  // namespace game
