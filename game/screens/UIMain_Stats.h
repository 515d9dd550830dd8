#pragma once
// The statistics dialog "Main_Stats", opened from the settings: play time, merges, highest
// level, roles bought, battles won and lost, adverts watched and total gold earned, read from
// PlayerStats each time it opens.
#include <iterator>

#include "engine/scene/Object.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class UIMain_Stats : public UIBase {
public:
    void Display() override;

protected:
    void OnInit() override;

    // The rows' keys, in the form's order: "Text_Stat_" + key shows each figure.
    static constexpr const char* kRows[] = {"PlayTime", "Merges", "Highest", "Bought", "Won", "Lost", "Ads", "Gold"};

private:
    engine::Weak<engine::ui::Text> Text_Stat[std::size(kRows)];
};

}  // namespace game
