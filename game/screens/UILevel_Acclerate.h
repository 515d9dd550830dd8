#pragma once
// The battle acceleration dialog "Level_Acclerate", laid over the battle HUD while the battle
// runs on: each advert adds Ad_BattleSpeedUpTime seconds of faster battle (extending a running
// acceleration, starting a new one when the last has run out) and posts "Level_Acclerate_Start",
// on which the fight state raises the time scale; every fifth advert of a cycle pays the level's
// bonus stone through the reward tip. Its countdown follows the wall clock every 0.2 s. Opened
// from the HUD's acceleration button; the fight state closes it when the battle ends.
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/KeyValueUpdate.h"
#include "game/screens/AdOfferFlow.h"
#include "game/tables/TableRecords.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class UILevel_Acclerate : public UIBase {
public:
    static constexpr float kRefreshSeconds = 0.2f;
    static constexpr int kCycle = 5;  // adverts toward the bonus stone

    void Display() override;
    void Hiding() override;
    void AdReward(const KeyValueUpdate* kv);
    // "Main_AccCount_Reset": the reward tip closed, the row shows the new cycle.
    void AccRewardReset(const KeyValueUpdate* kv);
    // The first `n` marks of the row lit, the rest dark.
    void SetSliderProgress(int n);

    bool RefreshRunning() const { return static_cast<bool>(alarmAccTime); }

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    void OnDestroy() override;

private:
    void UpdataAccTime();
    void InitAcc();
    void StopRefresh();
    void RemoveListeners();

    engine::Weak<engine::ui::Text> Text_Time, Text_Reward, Text_Content, Text_Tip;
    std::vector<engine::Weak<engine::Node>> tranProgress;  // the marks under "Slider/Progress"
    const SceneLevelInfo* levelInfo = nullptr;             // the battle's level, taken at display
    CTimeAlarmMgr::Alarm alarmAccTime;
    AdOfferFlow flow{EM_AdType::BattleAcc, EM_DataType::AttackAcc};
};

}  // namespace game
