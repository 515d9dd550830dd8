/*
 * Shows how a battle ended, pays its reward and leads out of the fight. Display only resets the
 * form and requests an advert; the result arrives with the Level_Settlement message, whose handler
 * keeps the fight state, grants the plain share and opens one of three panels. The advert button
 * adds the extra share through AdReward and PayAdvertShare. The ways out all pass through Leave,
 * and bAdAsked, bAdPaid and bLeft keep the advert, its payment and the exit from happening twice
 * in one showing.
 */
#include "game/screens/UILevel_Settlement.h"

#include "game/screens/BattleAdvice.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/av/CAudioMgr.h"
#include "game/battle/FightState.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/player/PlayerData.h"
#include "game/screens/AdOfferFlow.h"
#include "game/screens/FormControls.h"
#include "game/services/AdSdkMgr.h"
#include "game/services/DataStatistical.h"
#include "game/tables/CTBLInfo.h"
#include "game/ui/UIManager.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

void ShowTip(const std::string& text) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowHudCommonTip(text, glm::vec2(0.0f), 3.0f);
}

}  // namespace

void UILevel_Settlement::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::PopUp;
    CurUIType().UI_ShowType = UIShowType::HideOther;
    FormControls find(GetNode(), "form " + GetUIName());
    tranVictory = find.Node("Victory");
    tranRetreat = find.Node("Retreat");
    tranDefeat = find.Node("Defeat");
    Text_VictoryStone = find.Get<engine::ui::Text>("Victory/Stone/Text");
    Text_VictoryRole = find.Get<engine::ui::Text>("Victory/Role/Text");
    Text_RetreatRole = find.Get<engine::ui::Text>("Retreat/Role/Text_Value");
    // Both panels use the same button names and handlers; what is paid depends on the result, not
    // on the panel.
    for (engine::Node* panel : {tranVictory.Get(), tranRetreat.Get()}) {
        WireButton(panel, "Btn_RewardTriple", [this] { OnBtnClickRewardTriple(); });
        WireButton(panel, "Btn_Reward", [this] { OnBtnClickReward(); });
    }
    // The layout's own place for the plain button, kept because GameRetreat may move it to the
    // middle.
    if (engine::Node* plain = tranRetreat ? tranRetreat->Find("Btn_Reward") : nullptr)
        fRetreatRewardX = plain->LocalPosition().x;
    for (const char* name : {"Btn_Close", "Btn_Sweep", "Btn_Weapon"})
        WireButton(tranDefeat.Get(), name, [this, n = std::string(name)] { OnBtnClick(n, nullptr); });
}

// Buttons inside a panel need their own listeners. A missing panel is skipped quietly and a
// missing button is logged, so the other buttons still work.
void UILevel_Settlement::WireButton(engine::Node* panel, const std::string& name, std::function<void()> action) {
    if (!panel) return;
    engine::Node* child = panel->Find(name);
    auto* button = child ? child->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("form " + GetUIName() + ": panel \"" + panel->Name() + "\" lacks the button \"" + name +
                           "\"");
        return;
    }
    // The action captures a raw this; the weak reference keeps it from running once the form is
    // gone.
    engine::Weak<UIBase> self(this);
    button->AddListener([self, action] {
        if (self) action();
    });
}

void UILevel_Settlement::Display() {
    UIBase::Display();
    ListenWhileShown(MessageType::Level_Settlement, &UILevel_Settlement::Settlement);
    for (auto* panel : {&tranVictory, &tranRetreat, &tranDefeat})
        if (engine::Node* n = panel->Get()) n->SetActive(false);
    // The form can be shown again after another battle, so nothing of the last showing may remain:
    // a leftover bLeft would make Leave do nothing.
    fightState = nullptr;
    bAdPaid = bLeft = bAdAsked = false;
    // Requested now so that a video has time to load before the player presses the button.
    if (AdSdkMgr* sdk = AdSdkMgr::Instance())
        sdk->LoadRewardAd(EM_AdType::Reward, AdOfferFlow::Handler(this, &UILevel_Settlement::AdReward));
}

void UILevel_Settlement::Hiding() {
    UIBase::Hiding();
    // The fight state belongs to the battle, not to this form, so the pointer is dropped on
    // hiding. With bAdAsked lowered as well, a late answer from the advert is ignored by AdReward.
    fightState = nullptr;
    bAdAsked = false;
    if (AdSdkMgr* sdk = AdSdkMgr::Instance()) sdk->LoadRewardAd(EM_AdType::Reward, nullptr);
}

// None until the settlement message has come; Grant then pays nothing and OnBackKey returns false.
EM_GameResult UILevel_Settlement::Result() const { return fightState ? fightState->GameResult() : EM_GameResult::None; }

void UILevel_Settlement::Settlement(const KeyValueUpdate* kv) {
    // The message carries a pointer to the fight state as its value, so both the value and the
    // pointer in it can be null.
    FightState* const* fight = kv ? kv->ValueAs<FightState*>() : nullptr;
    if (!fight || !*fight) {
        engine::Log::Error("form " + GetUIName() + ": \"Level_Settlement\" came without the fight state");
        return;
    }
    fightState = *fight;
    // The plain reward is the player's from the moment the result shows: it goes into the record
    // now (the fight state saves it with the result), so a quit or a crash before a button still
    // finds it at the next start, once.
    Grant(1);
    // An unknown result leaves all three panels hidden and skips the opening animation.
    switch (Result()) {
        case EM_GameResult::Victory: GameVictory(); break;
        case EM_GameResult::Retreat: GameRetreat(); break;
        case EM_GameResult::Defeat: GameDefeat(); break;
        default: return;
    }
    AnimationScale(0.2f);
}

// The captured role is the one whose level equals the level's nMonsterLevel. Without a matching
// role or image the panel simply shows no new picture; Leave removes the preview model.
void UILevel_Settlement::ShowRolePreview(engine::Node* panel) {
    const SceneLevelInfo* level = fightState->LevelInfo();
    const RoleInfo* role = level ? CTBLInfo::Instance().GetRoleInfo(level->nMonsterLevel) : nullptr;
    engine::Node* node = panel ? panel->Find("Role") : nullptr;
    auto* image = node ? node->GetComponent<engine::ui::RawImage>() : nullptr;
    if (role && image) image->texture = PlayerManager::Instance().CreateUISingleRole(*role, false);
}

void UILevel_Settlement::GameVictory() {
    CAudioMgr::Instance()->PlaySoundById(AudioId::Victory);
    if (engine::Node* n = tranVictory.Get()) n->SetActive(true);
    const SceneLevelInfo* level = fightState->LevelInfo();
    if (engine::ui::Text* t = Text_VictoryStone.Get()) t->SetText("x" + std::to_string(level ? level->nStoneNum : 0));
    // The number shown is the plain share, the same count Grant(1) has just recorded.
    if (engine::ui::Text* t = Text_VictoryRole.Get()) t->SetText("x" + std::to_string(fightState->EnemyDeathCount()));
    ShowRolePreview(tranVictory.Get());
}

void UILevel_Settlement::GameRetreat() {
    CAudioMgr::Instance()->PlaySoundById(AudioId::Victory);
    if (engine::Node* n = tranRetreat.Get()) n->SetActive(true);
    const int captives = fightState->EnemyDeathCount();
    if (engine::ui::Text* t = Text_RetreatRole.Get()) t->SetText("x" + std::to_string(captives));
    // A retreat before the first kill brings nothing home, so there is nothing to double: the
    // plain button stands alone in the middle.
    if (engine::Node* panel = tranRetreat.Get()) {
        if (engine::Node* twice = panel->Find("Btn_RewardTriple")) twice->SetActive(captives > 0);
        if (engine::Node* plain = panel->Find("Btn_Reward")) {
            glm::vec3 at = plain->LocalPosition();
            // Set in both cases, because an earlier retreat without captives may have left the
            // button at 0.
            at.x = captives > 0 ? fRetreatRewardX : 0.0f;
            plain->SetLocalPosition(at);
        }
    }
    ShowRolePreview(tranRetreat.Get());
}

void UILevel_Settlement::GameDefeat() {
    CAudioMgr::Instance()->PlaySoundById(AudioId::Defeat);
    engine::Node* panel = tranDefeat.Get();
    if (!panel) return;
    panel->SetActive(true);
    // What would have won, from the same odds the map showed before the challenge.
    const SceneLevelInfo* level = fightState->LevelInfo();
    engine::Node* tip = panel->Find("Text_Tip");
    auto* text = tip ? tip->GetComponent<engine::ui::Text>() : nullptr;
    if (level && text) text->SetText(DefeatAdvice(CTBLInfo::Instance(), *level, PlayerData::Instance().Data()));
}

// Pays the given number of shares into the player's record without saving. Settlement calls it
// with 1 and PayAdvertShare with the rest. For a victory with 3 captives and 10 stones, one share
// is 3 and 10; a retreat pays only the captives, and a defeat nothing.
void UILevel_Settlement::Grant(int times) {
    if (!fightState || times <= 0) return;
    const EM_GameResult result = Result();
    if (result != EM_GameResult::Victory && result != EM_GameResult::Retreat) return;
    const SceneLevelInfo* level = fightState->LevelInfo();
    if (!level) return;
    PlayerData& player = PlayerData::Instance();
    player.AddNewCapture(level->nMonsterLevel, fightState->EnemyDeathCount() * times);
    // Widened before multiplying, so the product is not computed in int.
    if (result == EM_GameResult::Victory) player.AddStone(static_cast<long long>(level->nStoneNum) * times);
}

void UILevel_Settlement::PayAdvertShare() {
    if (bAdPaid) return;
    // Raised before paying, so a second call cannot grant the share again.
    bAdPaid = true;
    // One share was already paid when the result appeared, so a multiple of 2 adds just one more
    // here.
    Grant(kAdvertMultiple - 1);
    if (!PlayerData::Instance().SavePlayerData())
        engine::Log::Error("the battle's reward could not be saved now; it is saved again at the next save");
}

// The single way out, effective once per showing. Pass false when the caller's base class closes
// the form itself, or it would be closed twice.
void UILevel_Settlement::Leave(bool close) {
    if (bLeft) return;
    // Set before the message goes out, so a listener that leads back here finds the exit already
    // taken.
    bLeft = true;
    MessageCenter::SendMessage(MessageType::Level_ExitFight);
    PlayerManager::Instance().RemoveUISingleRole();
    if (close) CloseUIForm();
}

// Pays nothing itself, since Settlement granted the plain share.
void UILevel_Settlement::OnBtnClickReward() { Leave(true); }

void UILevel_Settlement::OnBtnClickRewardTriple() {
    // One video at a time, and none after the extra share is paid.
    if (bAdPaid || bAdAsked) return;
    AdSdkMgr* sdk = AdSdkMgr::Instance();
    if (sdk) {
        // The handler is in place before the video opens, so its answer finds this form.
        sdk->SetAdRewardCallback(AdOfferFlow::Handler(this, &UILevel_Settlement::AdReward));
        if (sdk->ShowRewardAd(EM_AdType::Reward)) {
            // Raised only when a video really opened. The form then stays open until AdReward
            // leaves it.
            bAdAsked = true;
            return;
        }
        // Nothing loaded yet (the service has logged why): another load starts, so the same
        // button works a moment later, and the plain reward stays on offer.
        sdk->LoadRewardAd(EM_AdType::Reward, AdOfferFlow::Handler(this, &UILevel_Settlement::AdReward));
    }
    ShowTip(texts::Get(tx::Ad_VideoNotReady));
}

void UILevel_Settlement::AdReward(const KeyValueUpdate* kv) {
    // Only the showing this settlement asked for pays, and only once.
    if (!bAdAsked) return;
    // Lowered at once, so a repeated answer stops at the check above.
    bAdAsked = false;
    const int* value = kv ? kv->ValueAs<int>() : nullptr;
    // A missing value, one of another type or any number but 1 counts as not watched.
    const bool watched = value && *value == 1;
    // A video that failed still leaves with the plain reward, paid when the settlement opened.
    if (watched) PayAdvertShare();
    // The event counts doubled rewards; a failed or unfilled video doubled nothing.
    if (watched)
        if (DataStatistical* analytics = DataStatistical::Instance())
            analytics->SendCustomEvent(EM_DataType::RewardDbl);
    // Comes after the payment, because closing the form leads to Hiding, which clears the fight
    // state Grant reads.
    Leave(true);
}

void UILevel_Settlement::OnBtnClickMask() {
    Leave(false);  // the form base closes the form after this
}

// True means the key was used up here.
bool UILevel_Settlement::OnBackKey() {
    // The doubled reward's advert answers first; the back key does not cut it short.
    if (bAdAsked) return true;
    switch (Result()) {
        case EM_GameResult::Victory:
        case EM_GameResult::Retreat: OnBtnClickReward(); return true;
        case EM_GameResult::Defeat: Leave(true); return true;
        default: return false;
    }
}

void UILevel_Settlement::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Close") {
        Leave(true);
    } else if (name == "Btn_Sweep") {
        // Read before Leave sends its message, so the choice below does not depend on what the
        // listeners do.
        const bool cleared = !PlayerData::Instance().Data().listPassLevel.empty();
        Leave(true);
        UIManager* ui = UIManager::Instance();
        if (!ui) return;
        // The map opens in either case; the sweep dialog follows on top of it only if at least one
        // level has been passed, otherwise a tip explains the lock.
        ui->ShowUI(UIName::UIMain_Map);
        if (cleared)
            ui->ShowUI(UIName::UILevel_Sweep);
        else
            ShowTip(texts::Get(tx::Sweep_Locked));
    } else if (name == "Btn_Weapon") {
        // The settlement closes first, so the weapon screen opens after the fight has been told to
        // end.
        Leave(true);
        if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UIMain_Weapon);
    }
}

}  // namespace game
