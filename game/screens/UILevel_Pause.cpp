#include "game/screens/UILevel_Pause.h"

#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "game/battle/FightState.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/world/BattleRules.h"

namespace game {

void UILevel_Pause::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::ReverseChange;
    // The button sits on the panel, below the form's direct children that the base wires.
    FormControls find(GetNode(), "form " + GetUIName());
    if (auto* button = find.Get<engine::ui::Button>("Btn_Start")) {
        engine::Weak<UIBase> self(this);
        button->AddListener([self] {
            if (UIBase* form = self.Get()) static_cast<UILevel_Pause*>(form)->OnBtnClick("Btn_Start", nullptr);
        });
    }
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
    // A battle that ended has set its own speed; otherwise the battle's speed comes back.
    const FightState* fight = CurrentFightState();
    if (!fight || fight->Phase() != EM_FightPhase::Ended)
        engine::Time::SetTimeScale(BattleTimeScale(PlayerData::Instance().Data()));
}

void UILevel_Pause::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Start") CloseUIForm();
}

}  // namespace game
