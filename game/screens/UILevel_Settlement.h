#pragma once
// The settlement "Level_Settlement": when a battle ends the fight state shows it and posts
// "Level_Settlement" with itself. One of three panels shows: victory (the level's stone and one
// captive per kill), retreat (the captives only) or defeat (back, sweep, weapons). The plain
// reward goes into the record as the settlement opens (the fight state saves it with the
// result), so no way out, quit or crash loses it; a watched advert adds the same again and
// saves. Every way out then posts "Level_ExitFight" once and closes the form; a tap on the
// background keeps the plain reward.
#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
class RawImage;
}  // namespace engine::ui

namespace game {

class FightState;
enum class EM_GameResult;

class UILevel_Settlement : public UIBase {
public:
    static constexpr int kAdvertMultiple = 2;  // the doubled reward, for captives and stone alike

    void Display() override;
    void Hiding() override;

    // The advert service's reward callback: value 1 pays the doubled reward, a failed video the
    // plain one; either way the settlement leaves.
    void AdReward(const KeyValueUpdate* kv);
    // Esc: the plain reward and out, or out of a defeat, as the panel's plain button does.
    bool OnBackKey() override;

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    // The background: the plain reward, then out (a stray tap forfeits nothing).
    void OnBtnClickMask() override;

private:
    void Settlement(const KeyValueUpdate* kv);
    void GameVictory();
    void GameRetreat();
    void GameDefeat();
    void OnBtnClickReward();
    void OnBtnClickRewardTriple();
    // Adds `times` the plain reward (captives, and stone on a victory) to the record.
    void Grant(int times);
    // The advert's share of the doubled reward, then a save; once per settlement.
    void PayAdvertShare();
    // Posts "Level_ExitFight" once, drops the role preview and (unless the form base does it)
    // closes the form.
    void Leave(bool close);
    void WireButton(engine::Node* panel, const std::string& name, std::function<void()> action);
    void ShowRolePreview(engine::Node* panel);
    EM_GameResult Result() const;

    engine::Weak<engine::Node> tranVictory;
    engine::Weak<engine::Node> tranRetreat;
    engine::Weak<engine::Node> tranDefeat;
    engine::Weak<engine::ui::Text> Text_VictoryStone;
    engine::Weak<engine::ui::Text> Text_VictoryRole;
    engine::Weak<engine::ui::Text> Text_RetreatRole;
    FightState* fightState = nullptr;  // the battle being settled; cleared on hiding
    bool bAdPaid = false;              // the advert's share of this settlement is granted
    bool bLeft = false;                // "Level_ExitFight" is posted
    bool bAdAsked = false;             // the doubled reward's advert is on screen for this settlement
    float fRetreatRewardX = 0.0f;      // where the retreat's plain button stands beside the doubled one
};

}  // namespace game
