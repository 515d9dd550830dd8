#pragma once
// The reward tip "Main_RewardTip": announces and pays the bonus stone of every fifth
// acceleration advert (merge acceleration and battle acceleration alike). It pays as soon as it
// shows; closing it announces "Main_AccCount_Reset", on which the acceleration dialogs empty
// their progress rows.
#include "engine/scene/Object.h"
#include "game/tables/TableRecords.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class UIMain_RewardTip : public UIBase {
public:
    void Display() override;
    void Hiding() override;

protected:
    void OnInit() override;

private:
    engine::Weak<engine::ui::Text> Text_Value;
    const SceneLevelInfo* levelInfo = nullptr;  // the selected level, taken at display
    bool m_bShown = false;                      // displayed since the last hiding (not saved)
};

}  // namespace game
