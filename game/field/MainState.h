#pragma once
// The game state of the idle field, and the heart of the game. While it is current it rebuilds
// the field from the save record, drops a new role at a fixed interval, pays every waiting role
// at a fixed interval, pairs waiting roles of the same level and merges them into the next level,
// lands captives and airship roles one at a time, counts merges toward the airship and applies
// merge acceleration. One pass per frame (Act) plus message listeners; on "Main_Battle" it hands
// over to the fight state. Built by the bootstrap on "Game_Start".
#include <map>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/FSMState.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageListeners.h"
#include "game/field/Compose.h"
#include "game/tables/TableRecords.h"

namespace game {

struct PlayerInfo;
class RoleCompose;

class MainState : public FSMState {
public:
    // No slot was found (larger than any slot index).
    static constexpr int kNoSlot = 100;

    explicit MainState(FSMSystem* fsm);
    ~MainState() override;

    void DoBeforeEnter() override;
    void DoBeforeExit() override;
    void Act() override;
    void Reason() override {}

    // --- message listeners (registered while the state is current)
    void StartBattle(const KeyValueUpdate* kv);           // "Main_Battle"
    void BuyRole(const KeyValueUpdate* kv);               // "Main_Role_Buy", value: the RoleInfo
    void NewRoleUnlock(const KeyValueUpdate* kv);         // "Main_Role_UnLock"
    void CheckAccelerateState(const KeyValueUpdate* kv);  // "Main_TimeCompose_Change"
    void StartAirshipActive(const KeyValueUpdate* kv);    // "Main_Airship_Start"
    void InitCapture(const KeyValueUpdate* kv);           // "Main_Map_Sweep"

    // --- alarm callbacks (the index is not used)
    void UpdateAccelerateTime(int nIdx);
    void CancelAirshipActive(int index);

    // A slot for a new role: a random empty one; with bIgnoreLv also the lowest slot whose role
    // waits below the drop level; kNoSlot when none.
    int GetCreateIndex(bool bIgnoreLv);
    // The two earliest waiting roles of the highest level below the top level.
    bool GetComposeIndex(int& one, int& two) const;
    // A dropping role in the slot, replacing the role standing there.
    RoleCompose* CreateRole(const RoleInfo& info, int index);

    void AddRoleInData(RoleCompose* role);
    void RemoveRoleInData(RoleCompose* role);
    bool AddComposeRoleInDic(RoleCompose* role);
    void RemoveHadComposeInDic(Compose& compose);

    // --- what the screens, the tests and the state report read
    int nTimeScale = 1;             // merge speed (not saved)
    bool bIsAppearActive = false;   // the airship shows or drops (not saved)
    int nComposeNum = 0;            // merges counted toward the next airship (not saved)
    int nAirshipPersonNum = 0;      // roles the airship has still to drop (not saved)
    bool bAirshipDropping = false;  // a paid drop is under way, until its end is posted (not saved)
    RoleCompose* RoleInSlot(int index) const;
    size_t SlotCount() const { return listRoleCompose.size(); }
    const std::vector<Compose>& Merges() const { return listCompose; }
    const RoleInfo* CurAddRoleInfo() const { return curAddRoleInfo; }
    RoleCompose* CaptureWaiting() const { return composeCapture.Get(); }
    RoleCompose* AirshipWaiting() const { return composeAirship.Get(); }
    // The levels of the roles a paid drop still owes the player (one entry per role); the save
    // stores them as captives, so leaving the game mid-drop loses none.
    std::vector<int> OwedAirshipRoles() const;

private:
    void InitSystemConfig();
    void InitRole();
    // The field's listeners while it is the current state (again on entering is a no-op).
    void RegisterListeners();
    void RefreshUnlock();
    bool IsSlotEmpty(size_t slot) const;

    // --- the per-frame pass, in this order
    void AutoAddRoleGold(float dt);
    void AutoComposeRole(float dt);
    void AutoCreateRole(float dt);
    void AutoAddAirship(float dt);
    void AutoAddCapture(float dt);
    void CompleteCompose(Compose& compose);
    void CountTowardAirship();
    void InitNextCaptive(int level);
    // The record of the airship's roles: the level the highest role reached names.
    const RoleInfo* AirshipRoleInfo() const;
    // The airship's drop is over: it hides and "Main_Airship_End" is posted.
    void EndAirshipDrop();

    std::vector<engine::Weak<RoleCompose>> listRoleCompose;                // one entry per slot
    std::map<int, std::vector<engine::Weak<RoleCompose>>> dicRoleCompose;  // level -> roles, oldest first
    std::vector<Compose> listCompose;                                      // merges in progress
    PlayerInfo* data = nullptr;
    const RoleInfo* roleUnlock = nullptr;      // record of the highest level reached
    const RoleInfo* curAddRoleInfo = nullptr;  // record of the automatic drops' level
    float fTimeCreate = 0.0f;
    float fTimeInsideGold = 0.0f;
    float fTimeCompose = 0.0f;
    CTimeAlarmMgr::Alarm m_AlarmAccelerateTime;
    CTimeAlarmMgr::Alarm m_AlarmAirshipStay;  // the last stay-time alarm, removed with the state
    engine::Weak<RoleCompose> composeCapture;
    float fTimeAddCapture = 0.0f;
    float fTimeAddAirship = 0.0f;
    engine::Weak<RoleCompose> composeAirship;
    MessageListeners listeners;       // from entering to leaving the field
    std::vector<int> m_scratchSlots;  // reused by GetCreateIndex
};

}  // namespace game
