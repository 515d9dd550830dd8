#pragma once
// The battle acceleration dialog "Level_Acclerate", laid over the battle HUD while the battle
// runs on: each advert adds Ad_BattleSpeedUpTime seconds of faster battle (extending a running
// acceleration, starting a new one when the last has run out) and posts "Level_Acclerate_Start",
// on which the fight state raises the time scale; every fifth advert of a cycle pays the level's
// bonus stone through the reward tip. Its countdown follows the wall clock every 0.2 s. Opened
// from the HUD's acceleration button; the fight state closes it when the battle ends.
#include <vector>

#include "game/screens/AccOffer.h"
#include "game/screens/UIAdOffer.h"
#include "game/tables/TableRecords.h"

namespace game {

class UILevel_Acclerate : public UIAdOffer {
public:
    UILevel_Acclerate();

    // "Main_AccCount_Reset": the reward tip closed, the row shows the new cycle.
    void AccRewardReset(const KeyValueUpdate* kv);
    // The first `n` marks of the row lit, the rest dark.
    void SetSliderProgress(int n);

    bool RefreshRunning() const { return refresh.Running(); }

protected:
    void OnInit() override;
    void OnDestroy() override;
    void Shown() override;
    void Hidden() override;
    void Watched() override;

private:
    void UpdataAccTime();
    void InitAcc();

    engine::Weak<engine::ui::Text> Text_Time, Text_Reward;
    std::vector<engine::Weak<engine::Node>> tranProgress;  // the marks under "Slider/Progress"
    const SceneLevelInfo* levelInfo = nullptr;             // the battle's level, taken at display
    AccOffer::Refresh refresh;
};

}  // namespace game
