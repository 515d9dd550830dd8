/*
 * Shows a weapon as locked or owned and handles getting it by stone or by adverts. Ownership comes
 * from the player's weapon list, and em_State only remembers what was last drawn, so the click
 * handlers ask the list again. A stone purchase pays and goes straight to Acquire. An advert
 * purchase ends in AdReward, which counts the advert and calls Acquire once the count reaches the
 * price. Acquire records the weapon, saves, announces it and redraws the entry.
 */
#include "game/screens/UIWeaponItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/Text.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/PlayerData.h"
#include "game/player/SaveRecordMembers.h"
#include "game/screens/FormControls.h"
#include "game/screens/WeaponTexts.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr int kStonePriced = 1;

void Show(const engine::Weak<engine::Node>& node, bool on) {
    if (engine::Node* n = node.Get()) n->SetActive(on);
}

// Without a UI manager the request is dropped and the caller carries on.
void OpenForm(const char* form) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowUI(form);
}

}  // namespace

void UIWeaponItem::Awake() {
    FormControls find(GetNode(), "weapon entry " + GetNode()->Name());
    img_Weapon = find.Get<engine::ui::Image>("Img_Weapon");
    text_Level = find.Get<engine::ui::Text>("Text_Level");
    text_Attack = find.Get<engine::ui::Text>("Text_Attack");
    tranLock = find.Node("Lock");
    tranUnlock = find.Node("Img_Unlock");
    tranSelect = find.Node("Img_Select");
    Btn_Ad = find.Node("Lock/Btn_Ad");
    Btn_Stone = find.Node("Lock/Btn_Stone");
    Img_Lock = find.Node("Lock/Btn_Stone/Img_Lock");
    Text_Ad = find.FirstBelow<engine::ui::Text>("Lock/Btn_Ad");
    Text_Stone = find.FirstBelow<engine::ui::Text>("Lock/Btn_Stone");
    engine::Weak<UIWeaponItem> self(this);
    if (auto* b = find.Get<engine::ui::Button>("Btn_Weapon"))
        b->AddListener([self] {
            if (UIWeaponItem* item = self.Get()) item->OnClickSelectWeapon();
        });
    // Both buttons share one handler; the price type in the table row, not the button pressed,
    // decides how the weapon is paid for.
    for (const char* path : {"Lock/Btn_Ad", "Lock/Btn_Stone"})
        if (auto* b = find.Get<engine::ui::Button>(path))
            b->AddListener([self] {
                if (UIWeaponItem* item = self.Get()) item->OnClickBuy();
            });
}

// The listener was registered with a plain `this`, so it has to go before the entry does.
void UIWeaponItem::OnDestroy() { goldListener.Clear(); }

void UIWeaponItem::Init(int level) {
    info = CTBLInfo::Instance().GetWeaponInfo(level);
    if (!info) return;
    if (engine::ui::Text* t = text_Level.Get()) t->SetText(std::to_string(info->nId));
    if (engine::ui::Text* t = text_Attack.Get()) t->SetText(WeaponTexts::EntryAttack(*info));
    UpdateItemState();
    // The frame starts hidden; putting it on the chosen entry is left to a later SetSelect call.
    SetSelect(false);
}

// Static, so ownership can be asked by id without an entry. It answers only Lock or UnLock.
EM_UIWeaponState UIWeaponItem::GetRoleItemState(int nLevel) {
    const std::vector<int>& owned = PlayerData::Instance().Data().listWeapon;
    return std::find(owned.begin(), owned.end(), nLevel) != owned.end() ? EM_UIWeaponState::UnLock
                                                                        : EM_UIWeaponState::Lock;
}

void UIWeaponItem::UpdateItemState() {
    if (!info) return;
    const EM_UIWeaponState state = GetRoleItemState(info->nId);
    // em_State starts as None, which GetRoleItemState does not return, so the first call always
    // draws.
    if (state == em_State) return;
    em_State = state;
    engine::ui::Image* icon = img_Weapon.Get();
    if (icon) icon->GetNode()->SetActive(true);
    // Both groups are hidden first, so each branch below has to turn on just its own.
    Show(tranLock, false);
    Show(tranUnlock, false);
    LoadWeaponIcon();
    if (state == EM_UIWeaponState::Lock) {
        if (icon) icon->color = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);  // a silhouette until owned
        Show(tranLock, true);
        const bool stone = info->nPriceType == kStonePriced;
        Show(Btn_Ad, !stone);
        Show(Btn_Stone, stone);
        if (stone) {
            if (engine::ui::Text* t = Text_Stone.Get()) t->SetText(std::to_string(info->nPrice));
            // Registered once and only for stone prices, since an advert price does not depend on
            // the player's stone.
            if (goldListener.Empty())
                goldListener.Add(MessageType::Main_Updata_GoldStone, this, &UIWeaponItem::UpdateBuyBtnState);
            UpdateBuyBtnState(nullptr);
        } else {
            // The count comes from the player's record, so adverts watched earlier still show.
            SetAdText(PlayerData::Instance().GetWeaponClickInfo(*info).nCount);
        }
        return;
    }
    // Takes off the dark tint the entry had while locked; the sprite itself is unchanged.
    if (icon) icon->color = glm::vec4(1.0f);
    Show(tranUnlock, true);
}

void UIWeaponItem::LoadWeaponIcon() {
    engine::ui::Image* icon = img_Weapon.Get();
    if (!icon || !info || !icon->sprite.empty()) return;
    icon->SetSprite(engine::ui::SpriteSource::AtlasSprite(Constants::UI_Atlas_Weapon, std::to_string(info->nIcon)));
}

void UIWeaponItem::UpdateBuyBtnState(const KeyValueUpdate*) {
    if (!info || info->nPriceType != kStonePriced) return;
    // Exactly enough stone uncovers the button: with a price of 50, 49 keeps the cover and 50
    // removes it. OnClickBuy draws the same line.
    Show(Img_Lock, PlayerData::Instance().Stone() < info->nPrice);
}

void UIWeaponItem::SetSelect(bool select) { Show(tranSelect, select); }

// Two adverts watched of five read "2/5". It uses info without a check, so callers must have made
// sure of the row.
void UIWeaponItem::SetAdText(int count) {
    if (engine::ui::Text* t = Text_Ad.Get()) t->SetText(std::to_string(count) + "/" + std::to_string(info->nPrice));
}

void UIWeaponItem::OnClickSelectWeapon() {
    if (!info || em_State == EM_UIWeaponState::Lock || GetRoleItemState(info->nId) != EM_UIWeaponState::UnLock) return;
    // Stored before the message is sent, so a handler that reads the player data finds the new
    // choice.
    PlayerData::Instance().Data().nWeapon = info->nId;
    MessageCenter::SendMessage(MessageType::Main_Weapon_Select, KeyValueUpdate(MessageType::Main_Weapon_Select, info));
}

void UIWeaponItem::OnClickBuy() {
    if (!info || GetRoleItemState(info->nId) == EM_UIWeaponState::UnLock) return;
    if (info->nPriceType != kStonePriced) {
        // Nothing is granted here; the weapon or the progress comes later, when the answer reaches
        // AdReward.
        advert_.Watch(AdOfferFlow::Handler(this, &UIWeaponItem::AdReward));
        return;
    }
    PlayerData& player = PlayerData::Instance();
    if (player.Stone() < info->nPrice) {
        engine::Log::Info("小兵购买 金钱不足！！！");
        OpenForm(UIName::UIMain_AdStone);
        return;
    }
    // The stone is taken before Acquire, whose save then covers the payment and the weapon
    // together. The cast comes before the minus so the negation is done in the wider type.
    player.AddStone(-static_cast<long long>(info->nPrice));
    Acquire();
}

void UIWeaponItem::AdReward(const KeyValueUpdate* kv) {
    const std::optional<int> answer = advert_.Answer(kv);
    // Ownership is asked again because the answer comes later than the click; an advert for a
    // weapon owned by then adds nothing.
    if (answer && *answer == 1 && info && GetRoleItemState(info->nId) == EM_UIWeaponState::Lock) {
        PlayerData& player = PlayerData::Instance();
        WeaponClickInfo click = player.GetWeaponClickInfo(*info);
        click.nCount = SaveBounds::AddWithin(click.nCount, 1, SaveBounds::kMaxWeaponAdverts);
        // With a price of 3, the first two adverts store 1 and 2 and show "1/3" and "2/3"; the
        // third reaches the price and takes the other branch.
        if (click.nCount < info->nPrice) {
            player.SetWeaponClickInfo(click);
            SetAdText(click.nCount);
            // Each advert is a step the player paid for in time: it must survive a crash.
            player.SavePlayerData();
        } else {
            // The finished count is removed before Acquire saves, so the save holds the weapon
            // without leftover progress.
            player.RemoveWeaponClickInfo(info->nId);
            Acquire();
        }
    }
    // Reached for a refused or empty answer too, so the next offer is prepared either way.
    advert_.Preload();
}

void UIWeaponItem::Acquire() {
    PlayerData& player = PlayerData::Instance();
    // Appends without looking for a duplicate; both callers have checked that the id is not in the
    // list.
    player.Data().listWeapon.push_back(info->nId);
    player.SavePlayerData();
    // The card listens from its Display on, so it catches the message sent next.
    OpenForm(UIName::UIMain_WeaponTag);
    MessageCenter::SendMessage(MessageType::Main_Weapon_Buy, KeyValueUpdate(MessageType::Main_Weapon_Buy, info->nId));
    // The id is in the list by now, so the state changes from Lock to UnLock and the price gives
    // way to the owned mark.
    UpdateItemState();
}

}  // namespace game
