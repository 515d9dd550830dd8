/*
 * Keeps the gold and stone counters in step with PlayerData. WriteCurrencies is the one place that
 * writes them: Display calls it directly, and the currency and language messages reach it through
 * UpdateGoldAndStone. The two effect messages start icon bursts and leave the numbers alone.
 */
#include "game/screens/UIMain_Value.h"

#include "engine/ui/Text.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperValue.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPropCollectEffect.h"

namespace game {

void UIMain_Value::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::Fixed;
    CurUIType().UI_ShowType = UIShowType::Normal;
    FormControls find(GetNode(), "form " + GetUIName());
    // "Text_Value" occurs under three parents, so the path has to name the parent.
    TextGold = find.Get<engine::ui::Text>("Btn_Gold/Text_Value");
    TextStone = find.Get<engine::ui::Text>("Btn_Stone/Text_Value");
    Text_Capture = find.Get<engine::ui::Text>("Pet/Text_Value");
    goldEffect = find.Get<UIPropCollectEffect>("Gold");
    stoneEffect = find.Get<UIPropCollectEffect>("Stone");
    // The effects are initialised here, before Display starts listening for the messages that play
    // them.
    if (UIPropCollectEffect* e = goldEffect.Get()) e->Init();
    if (UIPropCollectEffect* e = stoneEffect.Get()) e->Init();
}

void UIMain_Value::Display() {
    UIBase::Display();
    ListenWhileShown(MessageType::Main_Updata_GoldStone, &UIMain_Value::UpdateGoldAndStone);
    // The same handler serves a language change, since the gold text carries a unit.
    ListenWhileShown(MessageType::TEXT_LANGUSGECHANGE, &UIMain_Value::UpdateGoldAndStone);
    ListenWhileShown(MessageType::Effect_UI_Gold, &UIMain_Value::PlayGoldEffect);
    ListenWhileShown(MessageType::Effect_UI_Stone, &UIMain_Value::PlayStoneEffect);
    WriteCurrencies();
    // Written on display only: while the bar is shown the main view's own counter follows landings.
    if (engine::ui::Text* t = Text_Capture.Get())
        t->SetText(std::to_string(PlayerData::Instance().Data().listCaptureRole.size()));
}

void UIMain_Value::OnBtnClick(const std::string& name, engine::Node*) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The bar does not close itself when it opens an offer.
    if (name == "Btn_Gold") ui->ShowUI(UIName::UIMain_AdGold);
    if (name == "Btn_Stone") ui->ShowUI(UIName::UIMain_AdStone);
}

void UIMain_Value::UpdateGoldAndStone(const KeyValueUpdate*) { WriteCurrencies(); }

void UIMain_Value::PlayGoldEffect(const KeyValueUpdate*) {
    if (UIPropCollectEffect* e = goldEffect.Get()) e->StartCollectAnimation();
}

void UIMain_Value::PlayStoneEffect(const KeyValueUpdate*) {
    if (UIPropCollectEffect* e = stoneEffect.Get()) e->StartCollectAnimation();
}

void UIMain_Value::WriteCurrencies() {
    // The values are read afresh and message payloads are ignored, so repeated or late messages do
    // no harm.
    PlayerData& player = PlayerData::Instance();
    if (engine::ui::Text* t = TextGold.Get()) t->SetText(player.GoldDisplayText());
    if (engine::ui::Text* t = TextStone.Get()) t->SetText(std::to_string(player.Stone()));
}

}  // namespace game
