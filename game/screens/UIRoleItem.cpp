/*
 * Moves a shop entry between its locked, visible and buyable states and carries out the purchase.
 * Init stores the table row and UpdateItemState derives the state from the player's unlock level,
 * redrawing on a change. Entering the buyable state loads the price record and starts listening
 * for gold changes. From then on price_ serves the cover, the label and the purchase alike, and
 * SetClickInfo keeps it in step with the record. Each purchase replaces that price and reports the
 * sale by message.
 */
#include "game/screens/UIRoleItem.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/PlayerManager.h"
#include "game/player/CHelperValue.h"
#include "game/player/PlayerData.h"
#include "game/player/Value.h"
#include "game/screens/FormControls.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/CHelperSprites.h"
#include "game/ui/UIManager.h"
#include "game/tables/TextKeys.h"

namespace game {

void UIRoleItem::Awake() {
    FormControls find(GetNode(), "shop entry " + GetNode()->Name());
    tranLock = find.Node("Lock");
    tranUnLock = find.Node("UnLock");
    Btn_Buy = find.Get<engine::ui::Button>("UnLock/Btn_Buy");
    Img_Lock = find.Node("UnLock/Btn_Buy/Img_Lock");
    text_Level = find.Get<engine::ui::Text>("Text_Level");
    Img_Color = find.Get<engine::ui::Image>("Img_Color");
    Img_Role = find.Get<engine::ui::RawImage>("UnLock/Img_Role");
    Text_Gold = find.Get<engine::ui::Text>("UnLock/Gold/Text_Gold");
    // The listeners capture a weak handle instead of `this`, so a click that arrives after the
    // entry is gone does nothing.
    engine::Weak<UIRoleItem> self(this);
    if (engine::ui::Button* b = Btn_Buy.Get())
        b->AddListener([self] {
            if (UIRoleItem* item = self.Get()) item->OnBtnClickBuyPerson();
        });
    if (auto* b = find.Get<engine::ui::Button>("UnLock/Img_Role"))
        b->AddListener([self] {
            if (UIRoleItem* item = self.Get()) item->OnBtnClickShowRole();
        });
}

// Both listeners were registered with a plain `this`, so they must not outlast the entry.
void UIRoleItem::OnDestroy() {
    goldListener.Clear();
    languageListener.Clear();
}

// Rebuilds the label from what the entry already holds; price_ and the record stay as they are. In
// the other states there is no price to write.
void UIRoleItem::RewritePrice(const KeyValueUpdate*) {
    if (!info) return;
    if (em_RoleState == EM_UIRoleState::NotBuy)
        SetPriceText(texts::Format(tx::Shop_BuyAtLevel, {std::to_string(info->nBuyPersonLevel)}));
    else if (em_RoleState == EM_UIRoleState::Buy)
        SetPriceText(CHelper::ValueToString(price_));
}

void UIRoleItem::Init(int level) {
    info = CTBLInfo::Instance().GetRoleInfo(level);
    if (!info) return;
    // Init may run again for the same entry; the check keeps a single registration.
    if (languageListener.Empty())
        languageListener.Add(MessageType::TEXT_LANGUSGECHANGE, this, &UIRoleItem::RewritePrice);
    if (engine::ui::Text* t = text_Level.Get()) t->SetText(std::to_string(info->nLevel));
    if (engine::ui::Image* frame = Img_Color.Get()) {
        frame->GetNode()->SetActive(true);
        frame->SetSprite(CHelper::LoadIconByAlats(info->nColor, 3));
    }
    UpdateItemState();
}

EM_UIRoleState UIRoleItem::GetRoleItemState(int nUpLevel) const {
    return info ? RoleShopRules::GetRoleItemState(*info, nUpLevel) : EM_UIRoleState::None;
}

void UIRoleItem::UpdateItemState() {
    if (!info) return;
    EM_UIRoleState state = GetRoleItemState(PlayerData::Instance().Data().nRoleUnlockLevel);
    // Nothing below runs while the state stays the same, so calls are cheap and the price record
    // is read on entering the buyable state, not on each call.
    if (state == em_RoleState) return;
    em_RoleState = state;
    if (state == EM_UIRoleState::Lock) {
        if (engine::Node* n = tranLock.Get()) n->SetActive(true);
        if (engine::ui::RawImage* r = Img_Role.Get()) r->GetNode()->SetActive(false);
        return;
    }
    if (engine::Node* n = tranLock.Get()) n->SetActive(false);
    if (engine::Node* n = tranUnLock.Get()) n->SetActive(true);
    if (engine::ui::RawImage* r = Img_Role.Get()) {
        r->GetNode()->SetActive(true);
        // One preview per entry for the whole run: the roster never removes shop previews.
        if (!r->texture) r->texture = PlayerManager::Instance().CreateUIRoleModel(*info);
    }
    // The role can be seen but not bought yet: the label names the required level and the cover
    // stays on whatever the gold, so no gold listener is needed.
    if (state == EM_UIRoleState::NotBuy) {
        SetPriceText(texts::Format(tx::Shop_BuyAtLevel, {std::to_string(info->nBuyPersonLevel)}));
        if (engine::Node* n = Img_Lock.Get()) n->SetActive(true);
        return;
    }
    // The price has to be set before UpdateBuyBtnState below compares the gold with it.
    SetClickInfo(PlayerData::Instance().GetRoleClickInfo(*info));
    if (goldListener.Empty())
        goldListener.Add(MessageType::Main_Updata_GoldStone, this, &UIRoleItem::UpdateBuyBtnState);
    UpdateBuyBtnState(nullptr);
}

// Every payment lands here for every buyable entry: a comparison of two numbers, nothing parsed.
void UIRoleItem::UpdateBuyBtnState(const KeyValueUpdate*) {
    if (em_RoleState != EM_UIRoleState::Buy) return;
    // Gold equal to the price leaves the cover off, which matches the purchase check: it refuses
    // only when gold is strictly less.
    if (engine::Node* n = Img_Lock.Get()) n->SetActive(PlayerData::Instance().Gold() < price_);
}

void UIRoleItem::OnBtnClickShowRole() {
    if (!info || (em_RoleState != EM_UIRoleState::NotBuy && em_RoleState != EM_UIRoleState::Buy)) return;
    // The card is opened before the message goes out, so that it is up when the level to show
    // arrives.
    if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UIMain_Role);
    MessageCenter::SendMessage(MessageType::Main_Role_Show, KeyValueUpdate(MessageType::Main_Role_Show, info->nLevel));
}

void UIRoleItem::OnBtnClickBuyPerson() {
    if (!info || em_RoleState != EM_UIRoleState::Buy) return;
    PlayerData& player = PlayerData::Instance();
    UIManager* ui = UIManager::Instance();
    // A copy, because SetClickInfo overwrites price_ before the payment is made. With 1000 gold, a
    // price of 100 and a next price of 120, the player must end with 900, not 880.
    const mpz_class price = price_;
    const mpz_class gold = player.Gold();
    // Gold is checked before room on the field, so a player short of both gets the gold tip and
    // only that refusal is counted.
    if (gold < price) {
        ShowTip(RoleShopRules::PickVariant(Constants::Shown(Constants::Tips_NeedMoreGold), engine::Random::Global()));
        // CountRefusal stands left of the &&, so it runs even when there is no UI manager to open
        // the offer.
        if (RoleShopRules::CountRefusal(player.nClickNoGold, Constants::Ad_GoldCondition) && ui)
            ui->ShowUI(UIName::UIMain_AdGold);
        return;
    }
    if (!PlayerManager::Instance().CheckRoleIsHaveSpare()) {
        if (RoleShopRules::CountRefusal(player.nClickNoPlace, Constants::Ad_IdleSpeedUpCondition) && ui)
            ui->ShowUI(UIName::UIMain_AdAcc);
        ShowTip(Constants::Shown(Constants::Tips_NeedMorePlace));
        return;
    }
    // The new price is in place before the payment tells the entries that the gold changed.
    const mpz_class next = RoleShopRules::NextPrice(price, *info);
    // The record stores the price as text; passing the number along with it saves parsing that
    // text again.
    SetClickInfo(RoleClickInfo{info->nLevel, next.get_str()}, &next);
    player.SetRoleClickInfo(clickInfo);
    player.SetGold(gold - price);
    // Sent after the new price and the payment are stored, so a handler reading the player data
    // sees the finished purchase.
    MessageCenter::SendMessage(MessageType::Main_Role_Buy, KeyValueUpdate(MessageType::Main_Role_Buy, info));
    ShowTip(texts::Get(tx::Shop_Bought));
    // The cover is checked against the raised price: 150 gold pays 100, and the 50 left no longer
    // reach the next price.
    UpdateBuyBtnState(nullptr);
}

// When `parsed` is given it must be the same number as click.Gold; the two are not compared here.
void UIRoleItem::SetClickInfo(RoleClickInfo click, const mpz_class* parsed) {
    clickInfo = std::move(click);
    price_ = parsed ? *parsed : Value(clickInfo.Gold).v();
    SetPriceText(CHelper::ValueToString(price_));
}

void UIRoleItem::SetPriceText(const std::string& text) {
    if (engine::ui::Text* t = Text_Gold.Get()) t->SetText(text);
}

void UIRoleItem::ShowTip(const std::string& text) const {
    // A setting with no text at all shows no empty bubble.
    if (text.empty()) return;
    if (UIManager* ui = UIManager::Instance()) ui->ShowHudCommonTip(text, glm::vec2(0.0f), kTipSeconds);
}

}  // namespace game
