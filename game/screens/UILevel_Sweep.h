#pragma once
// The sweep dialog "Level_Sweep": collects the rewards of the last cleared level without a fight
// (all its captives and its stone), the first time for free and then for an advert each, or
// fights that level again. It shows the level's enemy as a preview. Opened from the world map
// and from the settlement's defeat panel, both only once a level has been cleared. The advert
// closes it either way, paying the sweep only when watched to its end.
#include "game/screens/UIAdOffer.h"
#include "game/tables/TableRecords.h"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

namespace game {

class UILevel_Sweep : public UIAdOffer {
public:
    UILevel_Sweep();

    // The level on offer (not saved), or null while hidden.
    const SceneLevelInfo* Level() const { return levelInfo; }

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    void Shown() override;
    void Hidden() override;
    void Watched() override;

private:
    // Pays the sweep: captives, stone, the record saved, "Main_Map_Sweep".
    void GrantSweep();
    // Back on the field: the map closes and the main view shows.
    void BackToField();
    void Refight();

    engine::Weak<engine::ui::RawImage> Img_Role;
    engine::Weak<engine::ui::Text> Text_RoleCount;
    engine::Weak<engine::ui::Text> Text_StoneCount;
    engine::Weak<engine::ui::Text> Text_Level;   // the level's name over the preview
    engine::Weak<engine::ui::Text> Text_Reward;  // the reward button's caption
    engine::Weak<engine::Node> Img_Video;        // the advert mark on the reward button
    const SceneLevelInfo* levelInfo = nullptr;   // the last cleared level, taken at display
    const RoleInfo* roleInfo = nullptr;          // its enemy role
};

}  // namespace game
