#pragma once
// The airship offer "Main_AdAirship": the waiting airship drops its roles onto the field for an
// advert ("Main_Airship_Start"). Opened by a tap on the waiting airship.
#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/screens/AdOfferFlow.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class UIMain_AsAirship : public UIBase {
public:
    void Display() override;
    void Hiding() override;
    void AdReward(const KeyValueUpdate* kv);

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;

private:
    engine::Weak<engine::ui::Text> Text_Content, Text_Tip;
    AdOfferFlow flow{EM_AdType::Airship, EM_DataType::Airship};
};

}  // namespace game
