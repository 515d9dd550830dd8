#pragma once
// The merge-acceleration offer "Main_AdAcc": each advert adds Ad_IdleSpeedUpTime seconds of
// faster merging (extending a running acceleration, restarting one that is over), and every
// fifth advert of a cycle also pays the selected level's bonus stone through the reward tip.
// The dialog stays open between adverts; its countdown follows the acceleration every 0.2 s of
// game time. Opened from the main view's acceleration button and by the role shop after
// repeated buys without a free place.
#include <vector>

#include "game/screens/AccOffer.h"
#include "game/screens/UIAdOffer.h"
#include "game/tables/TableRecords.h"

namespace engine::ui {
class Image;
}

namespace game {

class UIMain_AdAcc : public UIAdOffer {
public:
    UIMain_AdAcc();

    // "Main_AccCount_Reset": the reward tip closed.
    void RefreshProgress(const KeyValueUpdate* kv);

    bool RefreshRunning() const { return refresh.Running(); }

protected:
    void OnInit() override;
    void OnDestroy() override;
    void Shown() override;
    void Hidden() override;
    void Watched() override;

private:
    void WriteTime();
    void StartRefresh();

    engine::Weak<engine::ui::Text> Text_Time, Text_Stone;
    std::vector<engine::Weak<engine::ui::Image>> tranProgress;  // the children of "Progress"
    const SceneLevelInfo* levelInfo = nullptr;                  // the selected level, taken at display
    AccOffer::Refresh refresh;
};

}  // namespace game
