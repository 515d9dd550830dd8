/*
 * Runs the main view over the idle field: the role shop, the merge acceleration readouts, the
 * counters and the buttons to other screens. OnInit finds the controls and ties two counters to
 * world objects, Start builds the shop entries, and Display refreshes the rest through InitOther.
 * Messages say when to refresh, while the figures are mostly read from PlayerData. One-second
 * alarms carry what changes with time; the ones for the running acceleration and the average gold
 * stop in Hiding, the free-use and tip alarms may run until OnDestroy. Code that uses the shop
 * entries has to cope with an empty list before Start.
 */
#include "game/screens/UIMain_View.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/PlayerManager.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/screens/MergeAccClock.h"
#include "game/screens/RewardGrants.h"
#include "game/screens/RoleShopRules.h"
#include "game/screens/ScreenHooks.h"
#include "game/screens/UIFollowWorld.h"
#include "game/screens/UIRoleItem.h"
#include "game/av/UIButtonClickSound.h"
#include "game/services/DataStatistical.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/CellParse.h"
#include "game/tables/Constants.h"
#include "game/ui/UIManager.h"
#include "game/tables/TextKeys.h"

namespace game {
namespace {

// Stops an alarm at once (a removed alarm would otherwise still fire in the next update) and
// forgets it.
void StopAlarm(CTimeAlarmMgr::Alarm& alarm) {
    if (!alarm) return;
    alarm->bActive = false;
    AlarmMgr().RemoveAlarm(alarm);
    // The empty handle matters: CheckAccelerateTime and UpdateFreeAccTime set a new alarm only
    // when theirs is empty.
    alarm.reset();
}

void SetText(const engine::Weak<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void UIMain_View::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::Normal;
    CurUIType().UI_ShowType = UIShowType::Normal;
    FormControls find(GetNode(), "form " + GetUIName());
    rectRole = GetNode()->GetComponentInChildren<engine::ui::ScrollRect>(true);
    if (engine::ui::ScrollRect* scroll = rectRole.Get()) {
        // "Content" is looked up from the scroll view's node rather than from the whole form,
        // which ties it to this list.
        tranRoleParent = FormControls(scroll->GetNode(), "form " + GetUIName()).Node("Content");
    } else {
        engine::Log::Error("form " + GetUIName() + ": missing a ScrollRect for the role shop");
    }
    Text_Time = find.Get<engine::ui::Text>("Text_Time");
    Text_Level = find.FirstBelow<engine::ui::Text>("Level");
    Text_AddValue = find.FirstBelow<engine::ui::Text>("AddValue");
    Text_NextFree = find.FirstBelow<engine::ui::Text>("NextFree");
    Text_AccState = find.FirstBelow<engine::ui::Text>("Btn_Acc");
    Img_Flash = find.Node("Btn_Acc/Img_Flash");
    Img_Alarm = find.Node("Btn_Weapon/Img_Alarm");
    Text_Tip = find.Get<engine::ui::Text>("Text_Tip");
    Text_Airship = find.FirstBelow<engine::ui::Text>("Airship");
    tranCapture = find.Node("Capture");
    Text_Capture = find.FirstBelow<engine::ui::Text>("Capture");

    // The counters ride over their world objects: the roster's capture point and the airship.
    if (engine::Node* capture = tranCapture.Get()) {
        UIFollowWorld* follow = capture->GetComponent<UIFollowWorld>();
        // A component already in the template is reused, so the node does not get a second one.
        if (!follow) follow = capture->AddComponent<UIFollowWorld>();
        followCapture = follow;
        if (engine::Node* point = PlayerManager::Instance().tranCapture.Get()) follow->SetTarget(point);
    }
    if (engine::Node* airship = find.Node("Airship")) {
        UIFollowWorld* follow = airship->GetComponent<UIFollowWorld>();
        if (!follow) follow = airship->AddComponent<UIFollowWorld>();
        followAirship = follow;
        engine::Scene* scene = GetScene() ? GetScene() : engine::Scene::Current();
        AirshipActive* ship = scene ? scene->FindObjectOfType<AirshipActive>(true) : nullptr;
        if (engine::Node* anchor = ship ? ship->tranUIPoint() : nullptr) follow->SetTarget(anchor);
    }

    listUIRoleItem.clear();
    listWeaponInfo = CTBLInfo::Instance().GetListWeaponInfo();
    // Registered for life rather than while shown, so the airship count stays current behind
    // another screen.
    ListenForLife(MessageType::Main_Airship_Updata, &UIMain_View::UpdateAirship);
}

void UIMain_View::Start() {
    InitScrollRectUIRole();
    // Has to follow the building of the entries, because the target is measured from them.
    ScrollRoleList(NewestBuyableScroll());
    m_CAlarmGuideTip = AlarmMgr().SetAlarmByObj(kTipPeriod, true, GetNode(), [this](int i) { UpdateGuideTip(i); });
    ListenForLife(MessageType::Main_Airship_Start, &UIMain_View::StartAirship);
    ListenForLife(MessageType::Main_Airship_End, &UIMain_View::EndAirship);
    // Registered for life because a level can be reached while the weapon or map screen covers the
    // view; NewRoleUnLock tests for both.
    ListenForLife(MessageType::Main_Role_UnLock, &UIMain_View::NewRoleUnLock);
}

void UIMain_View::InitScrollRectUIRole() {
    engine::Node* content = tranRoleParent.Get();
    engine::Scene* scene = GetScene();
    const std::string path = UIManager::PrefabPath(UIName::UI_Prefab_RoleItem);
    auto entry = path.empty() ? nullptr : engine::Resources::LoadTemplate(path);
    if (!content || !scene || !entry) {
        engine::Log::Error("form " + GetUIName() + ": the role shop cannot be built (entry template \"" + path + "\")");
        return;
    }
    const int count = static_cast<int>(CTBLInfo::Instance().Roles().Rows().size());
    // Levels count from 1 and the list from 0. With every entry built, level n stands at index n -
    // 1, which NewRoleUnLock, NewestBuyableScroll and LevelsInView count on.
    for (int level = 1; level <= count; ++level) {
        engine::Node* node = entry->Instantiate(
            *scene, content, [](const std::string& p) { return engine::Resources::LoadTemplate(p); });
        if (!node) continue;
        node->SetName(std::to_string(level));
        UIButtonClickSound::AddToButtons(node);
        UIRoleItem* item = node->GetComponent<UIRoleItem>();
        if (!item) {
            engine::Log::Error("form " + GetUIName() + ": the entry template \"" + path + "\" has no UIRoleItem");
            continue;
        }
        item->Init(level);
        listUIRoleItem.emplace_back(item);
    }
}

void UIMain_View::Display() {
    UIBase::Display();
    ListenWhileShown(MessageType::Main_Updata_GoldStone, &UIMain_View::UpdateGoldAndStone);
    ListenWhileShown(MessageType::Main_TimeCompose_Change, &UIMain_View::CheckAccelerateTime);
    ListenWhileShown(MessageType::Main_Capture_Update, &UIMain_View::UpdateCapture);
    // Both messages lead to UpdateCapture, which counts the list anew and needs no payload.
    ListenWhileShown(MessageType::Main_Map_Sweep, &UIMain_View::UpdateCapture);
    ListenWhileShown(MessageType::TEXT_LANGUSGECHANGE, &UIMain_View::ChangeLanguage);
    InitOther();
}

void UIMain_View::ChangeLanguage(const KeyValueUpdate*) {
    InitOther();
    // InitOther leaves the tip alone, so it is rewritten here instead of staying in the old
    // language until the next period. The tip shown may be a different one.
    UpdateGuideTip(0);
}

void UIMain_View::InitOther() {
    CheckAccelerateTime(nullptr);
    InitAccFree();
    // Display and a language change both come through here. Setting a new alarm over a running one
    // would lose the handle needed to stop the old one.
    StopAlarm(m_CAlarmAverageGold);
    m_CAlarmAverageGold = AlarmMgr().SetAlarmByObj(1.0f, true, GetNode(), [this](int i) { UpdateAverageGold(i); });
    // Called by hand so that the figures do not wait for the alarm's first tick.
    UpdateAverageGold(0);
    DetectionWeaponBuyState();
    UpdateCapture(nullptr);
    // Before the first frame the entries do not exist yet; the first frame's step scrolls then.
    if (listUIRoleItem.empty()) return;
    const float target = NewestBuyableScroll();
    engine::ui::ScrollRect* scroll = rectRole.Get();
    // Exact comparison is enough: a tiny difference merely plays a short scroll.
    if (scroll && scroll->HorizontalNormalizedPosition() != target) ScrollRoleList(target);
}

// The free-use alarm is left running; it stops itself once the cooldown is over.
void UIMain_View::Hiding() {
    UIBase::Hiding();
    StopAlarm(m_CAlarmAccelerate);
    StopAlarm(m_CAlarmAverageGold);
}

// The alarm callbacks hold a bare this, so they have to be stopped before the view is gone.
void UIMain_View::OnDestroy() {
    StopAlarm(m_CAlarmAccelerate);
    StopAlarm(m_CAlarmAverageGold);
    StopAlarm(m_CAlarmAccFree);
    StopAlarm(m_CAlarmGuideTip);
    UIBase::OnDestroy();
}

// --- buttons ------------------------------------------------------------------------------------

void UIMain_View::OnBtnClick(const std::string& name, engine::Node*) {
    if (name == "Btn_Weapon") {
        ReplaceWith(UIName::UIMain_Weapon, static_cast<int>(EM_DataType::Weapon));
    } else if (name == "Btn_Map") {
        ReplaceWith(UIName::UIMain_Map, static_cast<int>(EM_DataType::Map));
    } else if (name == "Btn_Setting") {
        // Opens without closing the main view, unlike the weapon and map screens.
        if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UIMain_Setting);
    } else if (name == "Btn_Acc") {
        // The button spends a free use if there is one; otherwise it opens the advert offer.
        if (!CheckFreeAcc())
            if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UIMain_AdAcc);
    }
}

void UIMain_View::ReplaceWith(const char* form, int analyticsEvent) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->ShowUI(form);
    // Sent before the check below, so the tap is reported even when the screen did not open.
    DataStatistical::Instance()->SendCustomEvent(static_cast<EM_DataType>(analyticsEvent));
    // A screen that could not be opened (its template is missing) must not leave the player
    // without the main view and so without a way back.
    if (ui->CheckViewIsShowByName(form)) CloseUIForm();
}

// --- merge acceleration -------------------------------------------------------------------------

void UIMain_View::CheckAccelerateTime(const KeyValueUpdate*) {
    PlayerInfo& data = PlayerData::Instance().Data();
    SetText(Text_Time, MergeAccClock::RemainingText(data));
    // With no time left the label reads ready, the flash is on and no alarm runs. With time left
    // it is the reverse in all three.
    if (MergeAccClock::Remaining(data) <= 0) {
        SetText(Text_AccState, texts::Get(tx::Acc_Ready));
        StopAlarm(m_CAlarmAccelerate);
        if (engine::Node* n = Img_Flash.Get()) n->SetActive(true);
        return;
    }
    SetText(Text_AccState, texts::Get(tx::Acc_Running));
    // A grant during a running acceleration finds the alarm set and keeps it.
    if (!m_CAlarmAccelerate)
        m_CAlarmAccelerate =
            AlarmMgr().SetAlarmByObj(1.0f, true, GetNode(), [this](int i) { UpdateAccelerateTime(i); });
    UpdateAccelerateTime(0);
    if (engine::Node* n = Img_Flash.Get()) n->SetActive(false);
}

void UIMain_View::UpdateAccelerateTime(int) {
    PlayerInfo& data = PlayerData::Instance().Data();
    SetText(Text_Time, MergeAccClock::RemainingText(data));
    if (MergeAccClock::Remaining(data) <= 0) StopAlarm(m_CAlarmAccelerate);
}

void UIMain_View::InitAccFree() {
    // With the stored time at its minimum the label is written once and no countdown is started.
    if (PlayerData::Instance().Data().timeFreeAccCompose.IsMin())
        SetText(Text_NextFree, MergeAccClock::FreeLabel(PlayerData::Instance().Data()));
    else
        UpdateFreeAccTime(0);
}

// This method both starts the alarm and is its callback. The first call with cooldown left sets
// it, later calls keep it, and the call that finds nothing left stops it.
void UIMain_View::UpdateFreeAccTime(int) {
    PlayerInfo& data = PlayerData::Instance().Data();
    SetText(Text_NextFree, MergeAccClock::FreeLabel(data));
    if (MergeAccClock::FreeCooldownLeft(data) > 0) {
        if (!m_CAlarmAccFree)
            m_CAlarmAccFree = AlarmMgr().SetAlarmByObj(1.0f, true, GetNode(), [this](int i) { UpdateFreeAccTime(i); });
    } else {
        StopAlarm(m_CAlarmAccFree);
    }
}

// TryGrantFree tests and grants in one call on the live record; false means that nothing was
// granted, and the caller turns to the advert.
bool UIMain_View::CheckFreeAcc() {
    if (!MergeAccClock::TryGrantFree(PlayerData::Instance().Data())) return false;
    // A grant is saved at once, like the advert ones: a crash must not hand out a second free use.
    RewardGrants::Save();
    // Starts the countdown to the next free use; the message below then reaches
    // CheckAccelerateTime, which shows the acceleration as running.
    UpdateFreeAccTime(0);
    MessageCenter::SendMessage(MessageType::Main_TimeCompose_Change);
    return true;
}

// --- counters -----------------------------------------------------------------------------------

void UIMain_View::UpdateGoldAndStone(const KeyValueUpdate*) { DetectionWeaponBuyState(); }

// The level is written here too, so while the view is shown a new level appears within about a
// second.
void UIMain_View::UpdateAverageGold(int) {
    SetText(Text_Level, "Lv." + std::to_string(PlayerData::Instance().Data().nRoleUnlockLevel));
    SetText(Text_AddValue, CHelper::GetCalculateAverageEarns());
}

// The dot is lit when at least one weapon not yet owned has price type 1 and costs no more than
// the stone at hand. With 50 stone, unowned weapons at 40 and 80 light it; with 30 stone they do
// not.
void UIMain_View::DetectionWeaponBuyState() {
    engine::Node* dot = Img_Alarm.Get();
    if (!dot) return;
    PlayerData& player = PlayerData::Instance();
    const std::vector<int>& owned = player.Data().listWeapon;
    bool affordable = false;
    for (const WeaponInfo& w : listWeaponInfo) {
        if (std::find(owned.begin(), owned.end(), w.nId) != owned.end()) continue;
        if (w.nPriceType == 1 && w.nPrice <= player.Stone()) affordable = true;
    }
    dot->SetActive(affordable);
}

// The tips stand in one text separated by '|'. One is picked at random, so the same tip can come
// twice running. With no pieces the text is emptied and the pick is not used as an index.
void UIMain_View::UpdateGuideTip(int) {
    std::vector<std::string> pieces = CellParse::Split(Constants::Shown(Constants::Tips_Role), '|');
    const auto pick = static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(pieces.size())));
    SetText(Text_Tip, pieces.empty() ? std::string() : pieces[pick]);
}

void UIMain_View::UpdateCapture(const KeyValueUpdate*) {
    const size_t n = PlayerData::Instance().Data().listCaptureRole.size();
    if (engine::Node* capture = tranCapture.Get()) {
        // The counter is hidden while no captives wait, and the node is switched only when its
        // state really changes.
        if (capture->ActiveSelf() != (n > 0)) capture->SetActive(n > 0);
        // Placed at once, so the counter never shows a frame at its template position.
        if (UIFollowWorld* follow = followCapture.Get(); follow && n > 0) follow->Place();
    }
    SetText(Text_Capture, std::to_string(n));
}

// --- airship ------------------------------------------------------------------------------------

void UIMain_View::StartAirship(const KeyValueUpdate*) {
    // The panel has no handle of its own and is reached as the text's parent, so the text has to
    // stay a direct child of the node that is switched.
    if (engine::ui::Text* t = Text_Airship.Get())
        if (engine::Node* panel = t->GetNode()->Parent()) panel->SetActive(true);
}

void UIMain_View::EndAirship(const KeyValueUpdate*) {
    if (engine::ui::Text* t = Text_Airship.Get())
        if (engine::Node* panel = t->GetNode()->Parent()) panel->SetActive(false);
}

void UIMain_View::UpdateAirship(const KeyValueUpdate* kv) {
    const int* left = kv ? kv->ValueAs<int>() : nullptr;
    // A message without an int payload leaves the counter as it was.
    if (!left) return;
    // Out of the drop the offer promised, so the counter reaches 0 as the last role lands.
    SetText(Text_Airship, std::to_string(*left) + "/" + std::to_string(Constants::Ad_AirshipDropNum));
}

// --- the role shop ------------------------------------------------------------------------------

void UIMain_View::NewRoleUnLock(const KeyValueUpdate*) {
    const int level = PlayerData::Instance().Data().nRoleUnlockLevel;
    // Refreshes the entries of the last ten levels, the new one included: level 12 covers indices
    // 2 to 11, which are levels 3 to 12. At level 4 the lower bound is held at 0, and the size
    // check covers a list that is shorter.
    for (int i = std::max(0, level - 10); i <= level - 1 && i < static_cast<int>(listUIRoleItem.size()); ++i)
        if (UIRoleItem* item = listUIRoleItem[static_cast<size_t>(i)].Get()) item->UpdateItemState();
    UIManager* ui = UIManager::Instance();
    // A finished guide allows the card, and so does an unfinished one that is not guiding at this
    // moment.
    const bool guideAllows = PlayerData::Instance().Data().bGuideFinish || !ScreenHooks::Instance().IsGuiding();
    // The card stays away while a dialog is up or the weapon or map screen is in view.
    if (ui && !ui->CheckViewIsShowByType(UIPositionType::PopUp) && !ui->CheckViewIsShowByName(UIName::UIMain_Weapon) &&
        !ui->CheckViewIsShowByName(UIName::UIMain_Map) && guideAllows)
        ui->ShowUI(UIName::UIMain_Role);
    // Sent after ShowUI because the card listens from its Display on. The payload 0 stands for the
    // newest role. The message goes out even when the card was not opened here.
    MessageCenter::SendMessage(MessageType::Main_Role_Show, KeyValueUpdate(MessageType::Main_Role_Show, 0));
    // Unlocked at once, without waiting for ApplyScrollRule at the end of the scroll.
    if (RoleShopRules::CanScroll(level))
        if (engine::ui::ScrollRect* scroll = rectRole.Get()) scroll->horizontal = true;
    // A new level may make a new entry buyable: it comes into view, so the player is offered
    // what pays now rather than what is left on screen.
    ScrollRoleList(NewestBuyableScroll());
}

namespace {

// A node's left and right edges in screen pixels.
glm::vec2 ScreenSpan(engine::Node* node) {
    auto* rt = node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
    // A node without a RectTransform counts as an empty span at 0.
    if (!rt) return glm::vec2(0.0f);
    glm::vec3 c[4];
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal, so they hold both edges; min and max keep left before right
    // even for a mirrored node.
    return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)};
}

}  // namespace

float UIMain_View::NewestBuyableScroll() {
    engine::ui::ScrollRect* scroll = rectRole.Get();
    engine::Node* content = tranRoleParent.Get();
    const int level = PlayerData::Instance().Data().nRoleUnlockLevel;
    // 0 is the start of the list and the answer wherever no target can be worked out.
    if (!scroll || !content || !RoleShopRules::CanScroll(level)) return 0.0f;
    const int newest = RoleShopRules::NewestBuyable(CTBLInfo::Instance().Roles().Rows(), level);
    // The level is checked against the entries built, which also covers a call before Start has
    // made them.
    if (newest < 1 || newest > static_cast<int>(listUIRoleItem.size())) return 0.0f;
    UIRoleItem* item = listUIRoleItem[static_cast<size_t>(newest - 1)].Get();
    if (!item) return 0.0f;
    // Entries just created or resized have no settled position until the layout has run, and the
    // spans below would be measured wrong.
    engine::ui::LayoutGroup::RebuildSubtree(*content);
    // Measured where they stand now, so the offset of the content cancels out.
    const glm::vec2 list = ScreenSpan(content), entry = ScreenSpan(item->GetNode()),
                    view = ScreenSpan(scroll->Viewport());
    // Positions count from the content's left edge. With the content from -300 to 2700 and the
    // entry from 500 to 700, the entry lies at 800 to 1000 in a list 3000 long, however far the
    // list is scrolled.
    return RoleShopRules::ScrollToShow(entry.x - list.x, entry.y - list.x, view.y - view.x, list.y - list.x);
}

std::vector<int> UIMain_View::LevelsInView() const {
    std::vector<int> levels;
    engine::ui::ScrollRect* scroll = rectRole.Get();
    if (!scroll) return levels;
    const glm::vec2 view = ScreenSpan(scroll->Viewport());
    for (size_t i = 0; i < listUIRoleItem.size(); ++i) {
        UIRoleItem* item = listUIRoleItem[i].Get();
        if (!item) continue;
        const glm::vec2 span = ScreenSpan(item->GetNode());
        // An entry counts when it is in view as a whole, with half a pixel of slack for rounding.
        // In a view from 0 to 1000, a left edge at -0.4 passes and one at -1 does not.
        if (span.x >= view.x - 0.5f && span.y <= view.y + 0.5f) levels.push_back(static_cast<int>(i) + 1);
    }
    return levels;
}

void UIMain_View::ScrollRoleList(float target) {
    engine::ui::ScrollRect* scroll = rectRole.Get();
    if (!scroll) return;
    // The scroll may finish after the view is gone, so the callback checks a weak handle.
    engine::Weak<UIMain_View> self(this);
    engine::ui::tweens::DOHorizontalNormalizedPos(scroll, target, kScrollSeconds)
        .SetEase(engine::tween::Ease::OutCubic)
        .OnComplete([self] {
            if (UIMain_View* view = self.Get()) view->ApplyScrollRule();
        });
}

// Runs at the end of each scroll and decides by the level reached: either the list may be dragged,
// or it is locked and put back to its start. Running it again changes nothing more.
void UIMain_View::ApplyScrollRule() {
    engine::ui::ScrollRect* scroll = rectRole.Get();
    if (!scroll) return;
    if (RoleShopRules::CanScroll(PlayerData::Instance().Data().nRoleUnlockLevel)) {
        scroll->horizontal = true;
    } else {
        scroll->horizontal = false;
        scroll->SetHorizontalNormalizedPosition(0.0f);
    }
}

}  // namespace game
