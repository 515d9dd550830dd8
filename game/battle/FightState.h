#pragma once
// The battle state of the two-state machine. Entered on "Main_Battle" for the selected level, it
// places the enemy waves at once and the squad (hero and partners) two seconds later, walks the
// squad in, shows the HUD "Level_Main" and starts the fight on "Level_Game_Start". It follows the
// forward and backoff commands (backoff ends the battle as a retreat after 5 s unless forward
// comes first), counts kills wave by wave, applies battle acceleration, settles the battle
// exactly once (victory, retreat or defeat), hands itself to the settlement form and goes back
// to the field on "Level_ExitFight". The combatants act on their own; they are reached through
// the FightRoster interface. One object for the whole run, reused by every battle.
#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/battle/BattleTypes.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/FSMState.h"
#include "game/core/KeyValueUpdate.h"
#include "game/core/MessageListeners.h"
#include "game/tables/TableRecords.h"
#include "game/world/MonsterGroup.h"

namespace game {

class Charactor;
class FightRoster;
struct PlayerInfo;

enum class EM_GameResult { None = 0, Victory = 1, Retreat = 2, Defeat = 3 };
// Where a battle stands, for the state report and the tests (not saved).
enum class EM_FightPhase { None, Entering, Marching, Fighting, Ended };

const char* GameResultName(EM_GameResult result);
// The squad's command mode: Default, Forward or Backoff.
const char* SquadModeName(EM_NPCState mode);
const char* FightPhaseName(EM_FightPhase phase);

class FightState : public FSMState {
public:
    static constexpr float kSquadDelay = 2.0f;      // seconds from entering to the squad's placing
    static constexpr float kEntryTime = 2.0f;       // seconds of the squad's march in
    static constexpr float kRetreatTime = 5.0f;     // seconds of backoff that end the battle
    static constexpr float kAccCheckTime = 0.5f;    // period of the acceleration's end check
    static constexpr float kStallCheckTime = 5.0f;  // period of the check for a battle going nowhere
    static constexpr float kStallLimit = 120.0f;    // seconds of fighting with no hit point lost that end it

    explicit FightState(FSMSystem* fsm);
    ~FightState() override;

    void DoBeforeEnter() override;
    void DoBeforeExit() override;
    // Only a refused battle does anything here: it goes back to the field.
    void Act() override;
    void Reason() override {}

    // --- message handlers (registered while the state is current)
    void ReturnMain(const KeyValueUpdate* kv);      // "Level_ExitFight"
    void StartForward(const KeyValueUpdate* kv);    // "Level_Mode_Forfward"
    void StartBackoff(const KeyValueUpdate* kv);    // "Level_Mode_Backoff"
    void CharactorDeath(const KeyValueUpdate* kv);  // "Level_Enemy_Death", value: the Charactor*
    void GameStart(const KeyValueUpdate* kv);       // "Level_Game_Start"
    void InitAcc(const KeyValueUpdate* kv);         // "Level_Acclerate_Start"

    // Settles the battle; a second call, or one before the fight, does nothing.
    void GameEnd();

    // --- what the settlement, the HUD, the reports and the tests read
    const SceneLevelInfo* LevelInfo() const { return m_levelInfo; }
    int EnemyDeathCount() const { return nEnemyDeathCount; }
    EM_GameResult GameResult() const { return em_GameResult; }
    EM_NPCState Mode() const { return _NPCState; }
    EM_FightPhase Phase() const { return em_Phase; }
    int CurWave() const { return nCurWave; }  // -1 before the first
    int WaveCount() const { return static_cast<int>(waves.size()); }
    bool RetreatPending() const { return static_cast<bool>(alarmRetreat); }

private:
    // The battle's listeners while it is the current state (again on entering is a no-op).
    void RegisterListeners();
    void InitRole();
    void InitEnemy();
    void InitPlayer();
    void RoleEnter();
    void OnHeroEntered();
    void CheckCurWave();
    void UpdataAccTime(int index);
    // Takes a removed enemy out of its wave; false when it is in none (already counted).
    bool TakeFromWave(const Charactor* c);
    void CountKill();
    void StopAlarms();
    // Ends a fight in which no combatant lost a hit point for kStallLimit seconds (nobody can
    // reach anybody): a battle never runs forever, whatever its route.
    void CheckStall(int index);

    PlayerInfo* m_PlayerInfo = nullptr;
    const AreaInfo* m_AreaInfo = nullptr;
    const SceneLevelInfo* m_levelInfo = nullptr;
    MonsterWaves waves;                                   // the level's group text, read once
    glm::vec3 vLastEnemyPos{0.0f};                        // most recently placed enemy
    int nCurWave = -1;                                    // number (from 1) of the wave shown
    std::map<int, std::vector<Charactor*>> dicWaveEnemy;  // living enemies by wave index
    int nEnemyDeathCount = 0;                             // kills; the captives paid
    std::vector<Charactor*> listRole;                     // the squad during the entry only
    CTimeAlarmMgr::Alarm alarmAccTime;                    // acceleration end check
    CTimeAlarmMgr::Alarm alarmRetreat;                    // pending end of a retreat
    CTimeAlarmMgr::Alarm alarmInitPlayer;                 // the squad's placing
    CTimeAlarmMgr::Alarm alarmStall;                      // the stall check while fighting
    double lastHpSum = -1.0;                              // all hit points at the last stall check
    float stalledFor = 0.0f;                              // seconds of fighting with none lost
    std::vector<engine::tween::Tween> entryTweens;        // the squad's march in
    EM_GameResult em_GameResult = EM_GameResult::None;
    EM_NPCState _NPCState = EM_NPCState::Default;
    EM_FightPhase em_Phase = EM_FightPhase::None;
    MessageListeners listeners;  // from entering to leaving the battle
    bool bRefused = false;       // the start check failed on entering: back to the field next frame
};

// The fight state while a battle is current, or null (reports and screens read it).
FightState* CurrentFightState();

}  // namespace game
