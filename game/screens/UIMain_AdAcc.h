#pragma once
// The merge-acceleration offer "Main_AdAcc": each advert adds Ad_IdleSpeedUpTime seconds of
// faster merging (extending a running acceleration, restarting one that is over), and every
// fifth advert of a cycle also pays the selected level's bonus stone through the reward tip.
// The dialog stays open between adverts; its countdown follows the acceleration every 0.2 s of
// game time. Opened from the main view's acceleration button and by the role shop after
// repeated buys without a free place.
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/KeyValueUpdate.h"
#include "game/screens/AdOfferFlow.h"
#include "game/tables/TableRecords.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class UIMain_AdAcc : public UIBase {
public:
    static constexpr float kRefreshSeconds = 0.2f;
    static constexpr int kCycle = 5;  // adverts toward the bonus stone

    void Display() override;
    void Hiding() override;
    void AdReward(const KeyValueUpdate* kv);
    // "Main_AccCount_Reset": the reward tip closed.
    void RefreshProgress(const KeyValueUpdate* kv);

    bool RefreshRunning() const { return static_cast<bool>(alarmAccTime); }

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    void OnDestroy() override;

private:
    void WriteTime();
    void StartRefresh();
    void StopRefresh();
    void RemoveListeners();

    engine::Weak<engine::ui::Text> Text_Content, Text_Tip, Text_Time, Text_Stone;
    std::vector<engine::Weak<engine::ui::Image>> tranProgress;  // the children of "Progress"
    const SceneLevelInfo* levelInfo = nullptr;                  // the selected level, taken at display
    CTimeAlarmMgr::Alarm alarmAccTime;
    AdOfferFlow flow{EM_AdType::ComposeAcc, EM_DataType::ComposeAcc};
};

}  // namespace game
