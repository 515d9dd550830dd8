#include "game/screens/UILevel_Pause.h"

#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "game/battle/BattleRules.h"
#include "game/battle/FightState.h"
#include "game/player/PlayerData.h"

namespace game {

void UILevel_Pause::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    FindRequired("Btn_Start");
}

void UILevel_Pause::Display() {
    UIBase::Display();
    engine::Time::SetTimeScale(0.0f);
    if (engine::Node* panel = GetNode()->Find("Panel")) {
        popIn.Kill();
        panel->SetLocalScale(glm::vec3(0.2f));
        popIn = engine::tween::DOScale(panel, 1.0f, 0.2f).SetEase(engine::tween::Ease::OutBack).SetRealTime();
    }
}

void UILevel_Pause::Hiding() {
    UIBase::Hiding();
    popIn.Complete();
    // Only a battle that still runs gets its speed back: one that ended has set its own.
    const FightState* fight = CurrentFightState();
    if (fight && fight->Phase() != EM_FightPhase::Ended && fight->Phase() != EM_FightPhase::None)
        engine::Time::SetTimeScale(BattleTimeScale(PlayerData::Instance().Data()));
    else if (engine::Time::TimeScale() == 0.0f)
        engine::Time::SetTimeScale(1.0f);
}

void UILevel_Pause::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Start") CloseUIForm();
}

}  // namespace game
