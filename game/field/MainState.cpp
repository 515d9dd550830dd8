/*
 * Keeps the field in three linked stores: a table with one weak handle per slot, a map from level
 * to roles in order of arrival, and a list of pairs walking together. A role's nIndex and nLevel
 * are the keys that tie it to the first two, so they must not change while it is registered.
 * Entering rebuilds the table and map from the save record, the per-frame pass moves roles through
 * them, and leaving clears all three. A merge empties two slots and puts its result in the first,
 * which leaves the second open for a drop.
 */
#include "game/field/MainState.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/av/CAudioMgr.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/FieldCameraGestures.h"
#include "game/field/FieldEffect.h"
#include "game/field/PlayerManager.h"
#include "game/field/RoleCompose.h"
#include "game/player/PlayerData.h"
#include "game/player/StatsRecorder.h"
#include "game/services/DataStatistical.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/UIManager.h"
#include "game/world/BattleRules.h"
#include "game/world/CameraMgr.h"
#include "game/world/SceneMgr.h"

namespace game {

MainState::MainState(FSMSystem* fsm) : FSMState(fsm) {
    nTimeScale = 1;
    em_stateId = EM_StateID::Main;
    InitSystemConfig();
    // The state lives for the whole run, battles included, and so does a paid drop.
    PlayerData::SetOwedCaptivesHook([this] { return OwedAirshipRoles(); });
}

MainState::~MainState() {
    // The hook captured this state, so it must be cleared before the state goes. The alarms are
    // removed only while their manager still exists.
    PlayerData::SetOwedCaptivesHook(nullptr);
    if (Singleton<CTimeAlarmMgr>::Exists()) {
        AlarmMgr().RemoveAlarm(m_AlarmAccelerateTime);
        AlarmMgr().RemoveAlarm(m_AlarmAirshipStay);
    }
}

void MainState::InitSystemConfig() {
    listRoleCompose.clear();
    dicRoleCompose.clear();
    listCompose.clear();
}

// --- listeners ----------------------------------------------------------------------------------

void MainState::RegisterListeners() {
    if (!listeners.Empty()) return;
    listeners.Add(MessageType::Main_Battle, this, &MainState::StartBattle);
    listeners.Add(MessageType::Main_Role_Buy, this, &MainState::BuyRole);
    listeners.Add(MessageType::Main_Role_UnLock, this, &MainState::NewRoleUnlock);
    listeners.Add(MessageType::Main_TimeCompose_Change, this, &MainState::CheckAccelerateState);
    listeners.Add(MessageType::Main_Airship_Start, this, &MainState::StartAirshipActive);
    listeners.Add(MessageType::Main_Map_Sweep, this, &MainState::InitCapture);
}

// --- entering and leaving -----------------------------------------------------------------------

void MainState::DoBeforeEnter() {
    RegisterListeners();
    engine::Time::SetTimeScale(1.0f);
    if (CameraMgr* camera = CameraMgr::Instance()) PutFieldCameraAtRest(*camera);
    if (!PlayerData::Instance().Data().timeAccCompose.IsMin()) {
        // A watching alarm left running through a battle is replaced, not doubled.
        AlarmMgr().RemoveAlarm(m_AlarmAccelerateTime);
        m_AlarmAccelerateTime = AlarmMgr().SetAlarm(0.5f, true, [this](int i) { UpdateAccelerateTime(i); });
        // Called directly as well, so the first update does not wait for the alarm.
        UpdateAccelerateTime(0);
        CheckAccelerateState(nullptr);
    }
    InitRole();
    InitCapture(nullptr);
    if (nAirshipPersonNum > 0)
        MessageCenter::SendMessage(MessageType::Main_Airship_Updata,
                                   KeyValueUpdate(MessageType::Main_Airship_Updata, nAirshipPersonNum));
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowUI("Main_View");
        ui->ShowUI("Main_Value");
    }
    CAudioMgr::Instance()->PlayMusicByID(1001);
}

void MainState::RefreshUnlock() {
    const CTBLInfo& tables = CTBLInfo::Instance();
    // Two lookups: the row of the highest level reached names the level that drops. If the row for
    // level 10 has nAddPersonLevel 3, level 3 roles drop. When either row is absent curAddRoleInfo
    // is null, and AutoCreateRole then does nothing.
    roleUnlock = tables.GetRoleInfo(data->nRoleUnlockLevel);
    curAddRoleInfo = roleUnlock ? tables.GetRoleInfo(roleUnlock->nAddPersonLevel) : nullptr;
    if (!roleUnlock || !curAddRoleInfo)
        engine::Log::Error(
            "Config/System/Role has no row for level " + std::to_string(data->nRoleUnlockLevel) +
            (roleUnlock ? " (its AddPersonLevel " + std::to_string(roleUnlock->nAddPersonLevel) + ")" : std::string()) +
            ": the field drops no roles");
}

void MainState::InitRole() {
    data = &PlayerData::Instance().Data();
    RefreshUnlock();
    const std::vector<int>& slots = data->listExistRole;
    if (slots.empty()) return;
    const CTBLInfo& tables = CTBLInfo::Instance();
    // The table must be empty here, because appending is what makes a role's position equal its
    // saved slot. Empty and unknown levels therefore still append an empty handle: a save of 3, 0,
    // 5 puts roles in slots 0 and 2 and leaves slot 1 open.
    for (size_t i = 0; i < slots.size(); ++i) {
        const RoleInfo* info = slots[i] != 0 ? tables.GetRoleInfo(slots[i]) : nullptr;
        if (!info) {
            if (slots[i] != 0)
                engine::Log::Error("the saved field holds level " + std::to_string(slots[i]) + " in slot " +
                                   std::to_string(i) + ", which Config/System/Role lacks; the slot is kept as saved");
            listRoleCompose.emplace_back();
            continue;
        }
        RoleCompose* role = PlayerManager::Instance().CreateUseComposeRole(*info, static_cast<int>(i), nTimeScale);
        role->CreateEffectTrail(1);
        listRoleCompose.emplace_back(role);
        AddComposeRoleInDic(role);
    }
}

void MainState::DoBeforeExit() {
    // Listeners go first, so no message sent during the teardown can reach a handler of this
    // state.
    listeners.Clear();
    CheckAccelerateState(nullptr);
    if (UIManager* ui = UIManager::Instance()) {
        ui->CloseOrReturnUI("Main_View");
        ui->CloseOrReturnUI("Main_Value");
        // Gold still rising over the field must not float on into the battle's screens.
        ui->ClearFieldHud();
    }
    listRoleCompose.clear();
    dicRoleCompose.clear();
    listCompose.clear();
    bIsAppearActive = false;
    // Zero means different things here. The gold and drop timers count down, so both are due on
    // the first pass after returning, while the merge timer counts up and has to fill again.
    fTimeCreate = fTimeCompose = fTimeInsideGold = 0.0f;
    PlayerManager::Instance().ClearAllRoleCompose();
    if (RoleCompose* captive = composeCapture.Get()) captive->DestroySelf();
    composeCapture.Reset();
    CAudioMgr::Instance()->StopMusic();
}

void MainState::StartBattle(const KeyValueUpdate*) {
    // Every way into a battle (the map, the sweep dialog, the runner) passes this one check, so a
    // broken level row keeps the player on the field instead of in an empty battle.
    const std::string why = WhyBattleCannotStart(PlayerData::Instance().Data(), CTBLInfo::Instance());
    if (!why.empty()) {
        engine::Log::Warning("the battle does not start: " + why);
        return;
    }
    if (_fsm) _fsm->PerformTransition(EM_Transition::Fight);
}

// --- the per-frame pass -------------------------------------------------------------------------

void MainState::Act() {
    // The order matters within a frame. Roles are paid before a finished merge removes them, and
    // merges run before drops, so a slot freed by a merge can receive a new role in the same pass.
    const float dt = engine::Time::DeltaTime();
    AutoAddRoleGold(dt);
    AutoComposeRole(dt);
    AutoCreateRole(dt);
    AutoAddAirship(dt);
    AutoAddCapture(dt);
}

void MainState::AutoAddRoleGold(float dt) {
    fTimeInsideGold -= dt;
    if (fTimeInsideGold > 0.0f) return;
    for (auto& slot : listRoleCompose)
        if (RoleCompose* role = slot.Get()) role->AddInsideGold();
    // The timer restarts at the full interval and drops any overshoot, so one long frame pays
    // once, not several times.
    fTimeInsideGold = Constants::Idle_InsideGoldCd;
}

void MainState::AutoComposeRole(float dt) {
    // Walks backwards because erasing an entry shifts only those behind it, which have already
    // been handled. The pair is copied first, as the erase would invalidate a reference to it.
    for (size_t i = listCompose.size(); i-- > 0;) {
        if (!listCompose[i].IsArriveCenter()) continue;
        Compose done = listCompose[i];
        listCompose.erase(listCompose.begin() + static_cast<std::ptrdiff_t>(i));
        CompleteCompose(done);
    }
    // Only this timer is scaled here: at nTimeScale 2 it fills in half the time. It keeps its
    // value while no pair is found, so once it is due, the next pair to appear starts at once.
    fTimeCompose += dt * static_cast<float>(nTimeScale);
    int one = kNoSlot, two = kNoSlot;
    if (fTimeCompose >= Constants::Idle_BattleStartCd && GetComposeIndex(one, two)) {
        Compose compose(listRoleCompose[static_cast<size_t>(one)].Get(),
                        listRoleCompose[static_cast<size_t>(two)].Get());
        compose.StartCompose();
        // Both roles keep their slots and map entries while they walk; CompleteCompose takes them
        // out.
        listCompose.push_back(compose);
        fTimeCompose = 0.0f;
    }
}

// Needs both roles alive, which IsArriveCenter has just established. Two level 4 roles in slots 2
// and 5 become one level 5 role in slot 2, and slot 5 opens.
void MainState::CompleteCompose(Compose& compose) {
    RoleCompose* first = compose.one.Get();
    RoleCompose* second = compose.two.Get();
    // Level and slot are read now because RemoveHadComposeInDic destroys both roles further down.
    const int level = compose.Lv();
    const int slot = first->nIndex;
    CAudioMgr::Instance()->PlaySoundById(2103);
    SpawnFieldEffect(Constants::Effect_Compose, SceneMgr::Instance().GetAreaEffectPos());
    if (slot >= 0 && slot < static_cast<int>(listRoleCompose.size()))
        listRoleCompose[static_cast<size_t>(slot)].Reset();
    if (second->nIndex >= 0 && second->nIndex < static_cast<int>(listRoleCompose.size()))
        listRoleCompose[static_cast<size_t>(second->nIndex)].Reset();
    RemoveHadComposeInDic(compose);

    const RoleInfo* next = CTBLInfo::Instance().GetRoleInfo(level + 1);
    if (!next) {
        engine::Log::Error("Config/System/Role has no row for level " + std::to_string(level + 1) +
                           ": the merge of two level " + std::to_string(level) + " roles produced nothing");
        // Both roles are already gone at this point, so their two slots stay empty and the merge
        // does not count toward the airship.
        return;
    }
    RoleCompose* produced = PlayerManager::Instance().CreateProduceRole(*next, slot, nTimeScale);
    produced->Produce();
    AddRoleInData(produced);
    StatsRecorder::RecordMerge(level + 1);

    if (level + 1 > data->nRoleUnlockLevel) {
        // Raised before the message goes out, so its handlers read the new level, and before the
        // save, so the record holds it.
        data->nRoleUnlockLevel = level + 1;
        MessageCenter::SendMessage(MessageType::Main_Role_UnLock);
        PlayerData::Instance().SavePlayerData();
        DataStatistical::Instance()->LevelUp(level + 1);
    }
    CountTowardAirship();
}

// The same test as in RoleInSlot, so CreateRole finds nothing to replace in a slot that counts as
// empty here.
bool MainState::IsSlotEmpty(size_t slot) const { return listRoleCompose[slot].IsNullOrPending(); }

RoleCompose* MainState::RoleInSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(listRoleCompose.size())) return nullptr;
    const auto& slot = listRoleCompose[static_cast<size_t>(index)];
    return slot.IsNullOrPending() ? nullptr : slot.Get();
}

void MainState::AutoCreateRole(float dt) {
    fTimeCreate -= dt;
    if (fTimeCreate > 0.0f || !curAddRoleInfo) return;
    const int index = GetCreateIndex(true);
    // The timer is left expired, so the search repeats every frame until a slot can be used.
    if (index == kNoSlot) return;
    CreateRole(*curAddRoleInfo, index)->CreateEffectTrail(1);
    fTimeCreate = Constants::Idle_AddPersonCd;
}

// --- slots and pairs ----------------------------------------------------------------------------

int MainState::GetCreateIndex(bool bIgnoreLv) {
    m_scratchSlots.clear();
    for (size_t i = 0; i < listRoleCompose.size(); ++i)
        if (IsSlotEmpty(i)) m_scratchSlots.push_back(static_cast<int>(i));
    if (!m_scratchSlots.empty())
        return m_scratchSlots[static_cast<size_t>(
            engine::Random::Global().Range(0, static_cast<int>(m_scratchSlots.size())))];
    if (!bIgnoreLv || !curAddRoleInfo) return kNoSlot;
    // With a full field, the first waiting role below the drop level gives way, not the weakest
    // one. For drop level 3 and slots holding levels 5, 2, 1, the result is slot 1.
    for (size_t i = 0; i < listRoleCompose.size(); ++i) {
        RoleCompose* role = listRoleCompose[i].Get();
        if (role && role->nLevel < curAddRoleInfo->nLevel && role->curState() == EM_ComposeRoleState::Wait)
            return static_cast<int>(i);
    }
    return kNoSlot;
}

bool MainState::GetComposeIndex(int& one, int& two) const {
    one = two = kNoSlot;
    int best = 0;
    // The map runs in ascending level order, so a later level with two waiting roles overrides an
    // earlier one. With two waiting at level 3 but only one at level 5, the level 3 pair stands.
    for (const auto& [level, roles] : dicRoleCompose) {
        if (level >= Constants::ComposeMaxLv || level <= best || roles.size() < 2) continue;
        int first = kNoSlot, second = kNoSlot;
        for (const auto& weak : roles) {
            RoleCompose* role = weak.Get();
            if (!role || role->curState() != EM_ComposeRoleState::Wait) continue;
            if (first == kNoSlot) {
                first = role->nIndex;
            } else {
                second = role->nIndex;
                break;
            }
        }
        if (second == kNoSlot) continue;
        best = level;
        one = first;
        two = second;
    }
    return best >= 1;
}

RoleCompose* MainState::CreateRole(const RoleInfo& info, int index) {
    RoleCompose* role = PlayerManager::Instance().CreateUseComposeRole(info, index, nTimeScale);
    if (RoleCompose* old = RoleInSlot(index)) {
        // The old role is not destroyed here; the new one keeps it in roleReplace. It must leave
        // the bookkeeping before the new role is added, since both use the same slot and the
        // removal would otherwise clear the new handle.
        role->roleReplace = old;
        RemoveRoleInData(old);
    }
    AddRoleInData(role);
    return role;
}

// --- bookkeeping --------------------------------------------------------------------------------

void MainState::AddRoleInData(RoleCompose* role) {
    if (!role || role->nIndex < 0) return;
    const size_t slot = static_cast<size_t>(role->nIndex);
    // Growing fills the gap with empty slots: index 7 in a table of 5 makes 8 entries, with 5 and
    // 6 open.
    if (slot >= listRoleCompose.size()) listRoleCompose.resize(slot + 1);
    listRoleCompose[slot] = role;
    AddComposeRoleInDic(role);
}

void MainState::RemoveRoleInData(RoleCompose* role) {
    if (!role) return;
    if (role->nIndex >= 0 && role->nIndex < static_cast<int>(listRoleCompose.size()))
        listRoleCompose[static_cast<size_t>(role->nIndex)].Reset();
    auto it = dicRoleCompose.find(role->nLevel);
    if (it == dicRoleCompose.end()) return;
    auto& roles = it->second;
    for (auto r = roles.begin(); r != roles.end(); ++r)
        if (r->Get() == role) {
            // Erasing in place keeps the others in order of arrival, which GetComposeIndex relies
            // on to pick the earliest.
            roles.erase(r);
            break;
        }
}

bool MainState::AddComposeRoleInDic(RoleCompose* role) {
    if (!role) return false;
    // Duplicates are not checked, so add a role once only: listed twice, it could be paired with
    // itself.
    dicRoleCompose[role->nLevel].emplace_back(role);
    return true;
}

void MainState::RemoveHadComposeInDic(Compose& compose) {
    // A level mismatch is only logged. The removal goes on, but it searches just the list for the
    // first role's level.
    if (!compose.IsSameLevel()) engine::Log::Error("移除合成等级错误！！！");
    auto it = dicRoleCompose.find(compose.Lv());
    if (it != dicRoleCompose.end()) {
        auto& roles = it->second;
        std::erase_if(roles, [&](const engine::Weak<RoleCompose>& r) { return r == compose.one || r == compose.two; });
    }
    // Destroyed last, because Lv() and the handle comparison above need the roles.
    compose.Destroy();
}

}  // namespace game
