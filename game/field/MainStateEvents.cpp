// MainState: the events beside the merge loop - purchases, new levels, captives, the airship and
// merge acceleration.
#include "engine/core/Log.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/MainState.h"
#include "game/field/PlayerManager.h"
#include "game/field/RoleCompose.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/player/WallTimer.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"

namespace game {
namespace {

// Listeners get the number of roles still to come, so 0 tells them that nothing is left to drop.
void PostAirshipCount(int count) {
    MessageCenter::SendMessage(MessageType::Main_Airship_Updata,
                               KeyValueUpdate(MessageType::Main_Airship_Updata, count));
}

// The record a purchase names: a table row (by pointer or by value).
const RoleInfo* BoughtRole(const KeyValueUpdate* kv) {
    // A row pointer passes through unchanged and may itself be null. A record sent by value is
    // looked up again by its level, so the result points at the table row and not into the event.
    // A bare int is taken as a level. The caller has to check for null.
    if (!kv) return nullptr;
    if (auto p = kv->ValueAs<const RoleInfo*>()) return *p;
    if (auto r = kv->ValueAs<RoleInfo>()) return CTBLInfo::Instance().GetRoleInfo(r->nLevel);
    if (auto level = kv->ValueAs<int>()) return CTBLInfo::Instance().GetRoleInfo(*level);
    return nullptr;
}

}  // namespace

void MainState::BuyRole(const KeyValueUpdate* kv) {
    const RoleInfo* info = BoughtRole(kv);
    if (!info) {
        engine::Log::Error("Main_Role_Buy without a role record");
        return;
    }
    const int index = GetCreateIndex(false);
    // Without a slot no role is made, since the index decides both where it lands and which save
    // entry it fills.
    if (index == kNoSlot) return;
    RoleCompose* role = PlayerManager::Instance().CreateUseComposeRole(*info, index, nTimeScale);
    role->CreateEffectTrail(4);
    AddRoleInData(role);
}

void MainState::NewRoleUnlock(const KeyValueUpdate*) {
    if (data) RefreshUnlock();
}

// --- captives -----------------------------------------------------------------------------------

void MainState::InitCapture(const KeyValueUpdate*) {
    // A captive already waiting is kept, so a repeated event neither makes a second one nor
    // restarts the cooldown.
    if (!composeCapture.IsNullOrPending()) return;
    fTimeAddCapture = Constants::Idle_AddCaptureCd;
    const std::vector<int>& queue = PlayerData::Instance().Data().listCaptureRole;
    if (!queue.empty()) InitNextCaptive(queue.front());
}

// The level stays at the front of the saved queue until its captive has a slot. The timer keeps
// running below zero while the field is full, so the captive leaves on the first frame that offers
// a slot.
void MainState::AutoAddCapture(float dt) {
    std::vector<int>& queue = PlayerData::Instance().Data().listCaptureRole;
    if (queue.empty()) return;
    fTimeAddCapture -= dt;
    RoleCompose* captive = composeCapture.Get();
    if (fTimeAddCapture > 0.0f || !captive || captive->IsDestroyPending()) return;
    const int index = GetCreateIndex(false);
    if (index == kNoSlot) return;
    // Waiting captives are created with index -1. The real index must be set before
    // AddRoleCompose, which uses it to write the level into the slot list.
    captive->nIndex = index;
    captive->vTargetPos = CHelper::GetCirclePosition(index);
    PlayerManager::Instance().AddRoleCompose(captive);
    captive->Capture(nTimeScale);
    AddRoleInData(captive);
    queue.erase(queue.begin());
    // Cleared before the next captive is made: if InitNextCaptive finds no table row, the pointer
    // stays null and the check above stops later frames from placing the same role twice.
    composeCapture.Reset();
    if (!queue.empty()) InitNextCaptive(queue.front());
    MessageCenter::SendMessage(MessageType::Main_Capture_Update);
    fTimeAddCapture = Constants::Idle_AddCaptureCd;
}

void MainState::InitNextCaptive(int level) {
    const RoleInfo* info = CTBLInfo::Instance().GetRoleInfo(level);
    if (!info) {
        engine::Log::Error("the captive queue holds level " + std::to_string(level) +
                           ", which Config/System/Role lacks; it waits there");
        return;
    }
    RoleCompose* next = PlayerManager::Instance().CreateCaptureRole(*info);
    next->CreateEffectTrail(2);
    composeCapture = next;
}

// --- the airship --------------------------------------------------------------------------------

void MainState::CountTowardAirship() {
    // Merges made while the airship shows, or while the roster is too full, are not counted at
    // all. If the field held 20, a roster of 14 would count and one of 15 would not.
    if (bIsAppearActive || !PlayerManager::Instance().CheckMinSpare()) return;
    // The increment comes first, so a condition of 10 is met by the tenth counted merge.
    if (++nComposeNum < Constants::Ad_AirshipCondition) return;
    nComposeNum = 0;
    bIsAppearActive = true;
    if (AirshipActive* airship = AirshipActive::Instance()) airship->StartFloating();
    // An alarm left from an earlier appearance would otherwise cut this one short.
    AlarmMgr().RemoveAlarm(m_AlarmAirshipStay);
    m_AlarmAirshipStay = AlarmMgr().SetAlarm(static_cast<float>(Constants::Ad_AirshipStayTime), false,
                                             [this](int i) { CancelAirshipActive(i); });
}

// Runs when the stay time is over. The alarm is spent, so its handle is dropped first. While roles
// are still owed the airship stays, and EndAirshipDrop takes over its dismissal.
void MainState::CancelAirshipActive(int) {
    m_AlarmAirshipStay.reset();
    if (!bIsAppearActive || nAirshipPersonNum > 0) return;
    bIsAppearActive = false;
    if (AirshipActive* airship = AirshipActive::Instance()) airship->EndFloating();
}

void MainState::StartAirshipActive(const KeyValueUpdate*) {
    // The airship shows until the drop is over, paid after its stay time or not: no new
    // appearance is counted meanwhile.
    bIsAppearActive = true;
    // The count alone cannot tell a drop that has just run out from no drop at all. This flag lets
    // AutoAddAirship see the first case and close it once.
    bAirshipDropping = true;
    const RoleInfo* info = AirshipRoleInfo();
    if (!info) {
        engine::Log::Error("Config/System/Role has no airship level for level " +
                           std::to_string(data ? data->nRoleUnlockLevel : 0) + ": the airship drops nothing");
        nAirshipPersonNum = 0;
        return;  // the drop ends on the next frame, so the airship is not left waiting
    }
    nAirshipPersonNum = Constants::Ad_AirshipDropNum;
    // Empty slots take the first roles at once, but never more than the offer gives.
    for (size_t i = 0; i < listRoleCompose.size() && nAirshipPersonNum > 0; ++i) {
        // With 5 roles on offer and 3 empty slots, 3 land now and 2 stay owed for AutoAddAirship.
        if (!IsSlotEmpty(i)) continue;
        --nAirshipPersonNum;
        CreateRole(*info, static_cast<int>(i))->CreateEffectTrail(3);
    }
    fTimeAddAirship = Constants::Idle_AddPersonCd;
    if (nAirshipPersonNum > 0) {
        // A live role still waiting from before is used again, so there is one waiting role at a
        // time.
        if (RoleCompose* waiting = composeAirship.Get(); !waiting || waiting->IsDestroyPending()) {
            RoleCompose* role = PlayerManager::Instance().CreateAirshipRole(*info);
            role->CreateEffectTrail(3);
            composeAirship = role;
        }
    }
    // A drop the field took whole ends on the next frame (AutoAddAirship): the listeners of this
    // start that come after this one (the main view's counter) must see the start before the end.
    PostAirshipCount(nAirshipPersonNum);
}

// Destroys the role still waiting aboard, if there is one, and lets merges count toward the next
// airship. The message goes last so that its listeners find the state already reset.
void MainState::EndAirshipDrop() {
    nAirshipPersonNum = 0;
    bAirshipDropping = false;
    if (RoleCompose* left = composeAirship.Get()) left->DestroySelf();
    composeAirship.Reset();
    bIsAppearActive = false;
    if (AirshipActive* airship = AirshipActive::Instance()) airship->EndActive();
    MessageCenter::SendMessage(MessageType::Main_Airship_End);
}

const RoleInfo* MainState::AirshipRoleInfo() const {
    return roleUnlock ? CTBLInfo::Instance().GetRoleInfo(roleUnlock->nAirshipLevel) : nullptr;
}

// One entry for each role not yet dropped: 3 owed at level 7 give {7, 7, 7}. The test for a
// positive count also guards the cast to size_t, where a negative number would become a huge
// length.
std::vector<int> MainState::OwedAirshipRoles() const {
    const RoleInfo* info = AirshipRoleInfo();
    if (!bAirshipDropping || nAirshipPersonNum <= 0 || !info) return {};
    return std::vector<int>(static_cast<size_t>(nAirshipPersonNum), info->nLevel);
}

void MainState::AutoAddAirship(float dt) {
    // Reached when the start placed every role itself or found no airship level. The end is then
    // sent from here, one frame update after the start.
    if (bAirshipDropping && nAirshipPersonNum <= 0) {
        EndAirshipDrop();
        return;
    }
    if (nAirshipPersonNum <= 0) return;
    fTimeAddAirship -= dt;
    RoleCompose* role = composeAirship.Get();
    // As with captives, an expired timer waits at or below zero until a slot is free.
    if (fTimeAddAirship > 0.0f || !role || role->IsDestroyPending()) return;
    const int index = GetCreateIndex(false);
    if (index == kNoSlot) return;
    role->nIndex = index;
    role->vTargetPos = CHelper::GetCirclePosition(index);
    PlayerManager::Instance().AddRoleCompose(role);
    role->Airship(nTimeScale);
    AddRoleInData(role);
    // Must come before EndAirshipDrop, which destroys whatever this pointer still holds; that
    // would be the role just placed on the field.
    composeAirship.Reset();
    if (--nAirshipPersonNum <= 0) {
        EndAirshipDrop();
    } else if (const RoleInfo* info = AirshipRoleInfo()) {
        RoleCompose* next = PlayerManager::Instance().CreateAirshipRole(*info);
        next->CreateEffectTrail(3);
        composeAirship = next;
    }
    PostAirshipCount(nAirshipPersonNum);
    fTimeAddAirship = Constants::Idle_AddCaptureCd;
}

// --- merge acceleration ---------------------------------------------------------------------------

void MainState::CheckAccelerateState(const KeyValueUpdate*) {
    PlayerInfo& info = PlayerData::Instance().Data();
    // A stored duration of zero or less means that no acceleration is running.
    if (info.nAccComposeTimeSec <= 0) return;
    const int remaining = WallTimer::Left(info.nAccComposeTimeSec, info.timeAccCompose);
    nTimeScale = remaining >= 1 ? Constants::Ad_IdleSpeedUpMultiple : 1;
    // Set even when the time has already run out, for instance on an old save: its first tick then
    // clears the record. The handle check keeps repeated events from stacking alarms.
    if (!m_AlarmAccelerateTime)
        m_AlarmAccelerateTime = AlarmMgr().SetAlarm(0.2f, true, [this](int i) { UpdateAccelerateTime(i); });
}

// Does nothing until the time is up. Then the speed returns to 1 and the record is zeroed, so
// CheckAccelerateState returns early. The handle is reset too, otherwise the next acceleration
// could not set its alarm. The message follows once all of this is done.
void MainState::UpdateAccelerateTime(int) {
    PlayerInfo& info = PlayerData::Instance().Data();
    const int remaining = WallTimer::Left(info.nAccComposeTimeSec, info.timeAccCompose);
    if (remaining > 0) return;
    nTimeScale = 1;
    info.nAccComposeTimeSec = 0;
    info.timeAccCompose = engine::DateTime::MinValue();
    AlarmMgr().RemoveAlarm(m_AlarmAccelerateTime);
    m_AlarmAccelerateTime.reset();
    MessageCenter::SendMessage(MessageType::Main_TimeCompose_Change);
}

}  // namespace game
