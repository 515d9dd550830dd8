#pragma once
// The battle HUD "Level_Main": the wave counter, the captives taken so far, the acceleration
// button with the time left (bobbing while no acceleration runs), and the pause, forward and
// backoff buttons. The fight state shows it once the squad has walked in; showing it starts the
// fight ("Level_Game_Start" at the end of Display), hiding it ends its listeners and alarm.
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/KeyValueUpdate.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
class RectTransform;
}  // namespace engine::ui

namespace game {

class UILevel_Main : public UIBase {
public:
    static constexpr float kAccRefresh = 0.2f;  // seconds of game time between label refreshes
    static constexpr float kBobHeight = 40.0f;  // how far the idle acceleration button bobs

    void Display() override;
    void Hiding() override;

    // The play view (true) or the state view: the label and the mask shown, the controls hidden.
    void UpdataView(bool show);
    // The label: "可加速\n00:00" without acceleration, "加速中\n" and mm:ss while one runs.
    void UpdataAccTime(int index);

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    void OnDestroy() override;

private:
    void UpdataWave(const KeyValueUpdate* kv);
    void UpdataCaptive(const KeyValueUpdate* kv);
    void InitAcc(const KeyValueUpdate* kv);
    void AccBtnTipAnimation(bool play);
    void StopAccAlarm();

    engine::Weak<engine::ui::Text> Text_State;
    engine::Weak<engine::ui::Text> Text_Wave;
    engine::Weak<engine::ui::Text> Text_Captive;
    engine::Weak<engine::ui::Text> Text_ACC;
    engine::Weak<engine::ui::RectTransform> tranAccBtn;
    glm::vec2 vAccBtnPos{0.0f};  // where the acceleration button rests
    CTimeAlarmMgr::Alarm alarmAccTime;
    engine::tween::Tween accBob;
};

}  // namespace game
