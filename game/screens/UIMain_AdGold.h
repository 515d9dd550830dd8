#pragma once
// The gold offer "Main_AdGold": a gift of gold worth the highest role reached, for an advert; a
// profile's first gift is free. Opened from the currency bar's gold and by the role shop after
// repeated buys without enough gold.
#include <gmpxx.h>

#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/screens/AdOfferFlow.h"
#include "game/tables/TableRecords.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class UIMain_AdGold : public UIBase {
public:
    void Display() override;
    void Hiding() override;
    void AdReward(const KeyValueUpdate* kv);

    // The gift: the role record's advert gold of the highest role level reached.
    static mpz_class Amount();

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;

private:
    engine::Weak<engine::ui::Text> Text_Content, Text_Tip, Text_Value, Text_Ad;
    engine::Weak<engine::Node> Img_Video;
    const RoleInfo* info = nullptr;  // taken at display
    AdOfferFlow flow{EM_AdType::Gold, EM_DataType::Gold};
};

}  // namespace game
