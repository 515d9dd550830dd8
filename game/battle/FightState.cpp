/*
 * Runs a battle as a game state, from placing both sides to settling the result. DoBeforeEnter
 * checks that the battle can start and places the enemies, and an alarm brings the squad in a
 * little later. The hero's arrival opens the HUD, and the start message then moves Marching to
 * Fighting. Deaths, a retreat that runs its time or a stalled fight lead to GameEnd, which picks
 * the result once and pays it out. The waves in dicWaveEnemy hold the enemies not yet counted as
 * kills, and DoBeforeExit drops whatever the battle still holds.
 */
#include "game/battle/FightState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "game/av/CAudioMgr.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperEconomy.h"
#include "game/player/PlayerData.h"
#include "game/services/DataStatistical.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/UIDefine.h"
#include "game/ui/UIManager.h"
#include "game/world/BattleRules.h"
#include "game/world/CameraMgr.h"
#include "game/world/FightRoster.h"
#include "game/world/SceneMgr.h"

namespace game {
namespace {

// The state constructed last, not owned; null when there is none.
FightState* s_fightState = nullptr;

constexpr int kMusicBattle = 1002;

void PlaySound(int id) {
    if (CAudioMgr* audio = CAudioMgr::Instance()) audio->PlaySoundById(id);
}

// The states passed in are 0 when the battle is entered, 1 for a victory and 2 for a retreat or a
// defeat.
void ReportLevel(const SceneLevelInfo* level, int state) {
    if (!level) return;
    if (DataStatistical* analytics = DataStatistical::Instance()) analytics->SetLevelState(level->strSceneName, state);
}

void SavePlayer() {
    if (!PlayerData::Instance().SavePlayerData())
        engine::Log::Error("the battle's result could not be saved now; it is saved again at the next save");
}

}  // namespace

const char* GameResultName(EM_GameResult result) {
    switch (result) {
        case EM_GameResult::Victory: return "Victory";
        case EM_GameResult::Retreat: return "Retreat";
        case EM_GameResult::Defeat: return "Defeat";
        default: return "None";
    }
}

const char* SquadModeName(EM_NPCState mode) {
    switch (mode) {
        case EM_NPCState::Forward: return "Forward";
        case EM_NPCState::Backoff: return "Backoff";
        default: return "Default";
    }
}

const char* FightPhaseName(EM_FightPhase phase) {
    switch (phase) {
        case EM_FightPhase::Entering: return "Entering";
        case EM_FightPhase::Marching: return "Marching";
        case EM_FightPhase::Fighting: return "Fighting";
        case EM_FightPhase::Ended: return "Ended";
        default: return "None";
    }
}

FightState* CurrentFightState() { return s_fightState; }

FightState::FightState(FSMSystem* fsm) : FSMState(fsm) {
    em_stateId = EM_StateID::Fight;
    s_fightState = this;
}

FightState::~FightState() {
    if (Singleton<CTimeAlarmMgr>::Exists()) StopAlarms();
    AlarmMgr().RemoveAlarm(alarmInitPlayer);
    for (auto& t : entryTweens) t.Kill();
    // If a newer state has taken the pointer, that one stays registered.
    if (s_fightState == this) s_fightState = nullptr;
}

// --- listeners ----------------------------------------------------------------------------------

void FightState::RegisterListeners() {
    // Entering again without an exit must not add the handlers twice, or each death and command
    // would be handled twice.
    if (!listeners.Empty()) return;
    listeners.Add(MessageType::Level_ExitFight, this, &FightState::ReturnMain);
    listeners.Add(MessageType::Level_Mode_Forfward, this, &FightState::StartForward);
    listeners.Add(MessageType::Level_Mode_Backoff, this, &FightState::StartBackoff);
    listeners.Add(MessageType::Level_Role_Death, this, &FightState::CharactorDeath);
    listeners.Add(MessageType::Level_Game_Start, this, &FightState::GameStart);
    listeners.Add(MessageType::Level_Acclerate_Start, this, &FightState::InitAcc);
}

// --- entering and leaving -----------------------------------------------------------------------

void FightState::DoBeforeEnter() {
    // Every battle starts clean: nothing of the last one may leak into this one's result.
    em_GameResult = EM_GameResult::None;
    _NPCState = EM_NPCState::Default;
    // Wave numbers start at 1, so -1 matches none and the first CheckCurWave announces its wave.
    nCurWave = -1;
    nEnemyDeathCount = 0;
    dicWaveEnemy.clear();
    listRole.clear();
    waves.clear();
    vLastEnemyPos = glm::vec3(0.0f);
    bRefused = false;
    RegisterListeners();

    m_PlayerInfo = &PlayerData::Instance().Data();
    const CTBLInfo& tables = CTBLInfo::Instance();
    const std::string why = WhyBattleCannotStart(*m_PlayerInfo, tables);
    if (!why.empty() || !GetFightRoster()) {
        engine::Log::Error("the battle cannot start: " + (why.empty() ? "no battle roster is installed" : why) +
                           "; back to the field");
        // Entering only marks the refusal; Act makes the change back to the main state once this
        // state is running.
        bRefused = true;
        em_Phase = EM_FightPhase::None;
        return;
    }
    // The route stands for the level selected when it was built; a start from elsewhere may differ.
    SceneMgr::Instance().CheckUpdateScene();
    if (const std::string& route = SceneMgr::Instance().RouteError();
        !route.empty() && GetFightRoster()->WalksTheRoute()) {
        // Nobody could walk to anybody: the battle would never end.
        engine::Log::Error("the battle cannot start: level " + std::to_string(m_PlayerInfo->nCurSelectLevel) + ": " +
                           route + "; back to the field");
        bRefused = true;
        em_Phase = EM_FightPhase::None;
        return;
    }
    m_levelInfo = tables.GetSceneLevelInfo(m_PlayerInfo->nCurSelectLevel);
    m_AreaInfo = tables.GetAreaInfo(m_levelInfo->nAreaId);
    // A group text that cannot be parsed gives no waves, and so no enemies.
    waves = ParseMonsterGroup(m_levelInfo->strMonsterGroup).value_or(MonsterWaves{});
    ReportLevel(m_levelInfo, 0);
    em_Phase = EM_FightPhase::Entering;
    InitRole();
    // Needs InitRole first: placing the enemies sets vLastEnemyPos, which the camera's opening
    // pose takes.
    if (CameraMgr* camera = CameraMgr::Instance()) camera->InitFightPos(vLastEnemyPos);
    if (CAudioMgr* audio = CAudioMgr::Instance()) audio->PlayMusicByID(kMusicBattle);
}

void FightState::Act() {
    if (!bRefused) return;
    // Cleared before the transition, so the refusal is acted on once.
    bRefused = false;
    if (_fsm) _fsm->PerformTransition(EM_Transition::Main);
}

// Listeners, alarms and tweens go first, since their callbacks use the pointers and combatants
// released further down. The squad alarm is removed too, so leaving early cannot place a squad in
// the next state.
void FightState::DoBeforeExit() {
    listeners.Clear();
    StopAlarms();
    AlarmMgr().RemoveAlarm(alarmInitPlayer);
    alarmInitPlayer.reset();
    for (auto& t : entryTweens) t.Kill();
    entryTweens.clear();
    if (UIManager* ui = UIManager::Instance()) ui->CloseOrReturnUI(UIName::UILevel_Main);
    m_PlayerInfo = nullptr;
    m_AreaInfo = nullptr;
    m_levelInfo = nullptr;
    dicWaveEnemy.clear();
    listRole.clear();
    if (FightRoster* roster = GetFightRoster()) roster->ClearAllCharactor();
    if (CAudioMgr* audio = CAudioMgr::Instance()) audio->StopMusic();
    em_Phase = EM_FightPhase::None;
}

void FightState::ReturnMain(const KeyValueUpdate*) {
    if (_fsm) _fsm->PerformTransition(EM_Transition::Main);
}

// --- placing the two sides ----------------------------------------------------------------------

void FightState::InitRole() {
    // Enemies are placed at once and the squad after kSquadDelay; the alarm's handle is cleared
    // when it fires, because it runs once.
    InitEnemy();
    alarmInitPlayer = AlarmMgr().SetAlarm(kSquadDelay, false, [this](int) {
        alarmInitPlayer.reset();
        InitPlayer();
    });
}

void FightState::InitEnemy() {
    FightRoster* roster = GetFightRoster();
    // One role record, chosen by the level's nMonsterLevel, serves all enemies of the battle; the
    // type in the wave data varies their scale.
    const RoleInfo* role = CTBLInfo::Instance().GetRoleInfo(m_levelInfo->nMonsterLevel);
    // Each wave's z counts from the far end of the one before (the content check places them alike).
    const std::vector<std::vector<glm::vec3>> placed = PlaceMonsterWaves(waves);
    for (size_t w = 0; w < waves.size(); ++w) {
        std::vector<Charactor*>& list = dicWaveEnemy[static_cast<int>(w)];
        for (size_t e = 0; e < waves[w].size(); ++e) {
            // Set whether or not the enemy could be created, so it ends as the last planned
            // position.
            vLastEnemyPos = placed[w][e];
            if (Charactor* enemy = roster->CreateEnemy(*role, waves[w][e].type, vLastEnemyPos)) list.push_back(enemy);
        }
    }
}

void FightState::InitPlayer() {
    FightRoster* roster = GetFightRoster();
    // Runs from an alarm, so it checks again that the battle's data is still there.
    if (!roster || !m_levelInfo || !m_PlayerInfo) return;
    const CTBLInfo& tables = CTBLInfo::Instance();
    const std::vector<glm::vec3> offsets = CHelper::GetRandomPoint(m_levelInfo->nPersonNum);
    // The hero goes in first because RoleEnter treats entry 0 as the hero.
    if (Charactor* hero = roster->CreateHero(*tables.GetRoleInfo(m_PlayerInfo->nRoleUnlockLevel), 1))
        listRole.push_back(hero);
    for (int i = 0; i < m_levelInfo->nPersonNum; ++i) {
        // Partners step down from the highest unlocked level and stop at 1: with level 3 unlocked
        // and five partners they get 3, 2, 1, 1, 1.
        const int level = std::max(1, m_PlayerInfo->nRoleUnlockLevel - i);
        const RoleInfo* info = tables.GetRoleInfo(level);
        const glm::vec3 at =
            static_cast<size_t>(i) < offsets.size() ? offsets[static_cast<size_t>(i)] : glm::vec3(0.0f);
        if (Charactor* partner = info ? roster->CreatePartner(*info, 1, at) : nullptr) listRole.push_back(partner);
    }
    RoleEnter();
}

void FightState::RoleEnter() {
    FightRoster* roster = GetFightRoster();
    em_Phase = EM_FightPhase::Marching;
    PlaySound(AudioId::SquadEnter);
    for (Charactor* c : listRole) roster->SetRun(c, true);
    for (size_t i = 0; i < listRole.size(); ++i) {
        engine::Node* node = roster->NodeOf(listRole[i]);
        if (!node) continue;
        const bool hero = i == 0;
        // The hero walks to z 0 and a partner 14 units ahead of where it was placed, so the
        // formation is kept: a partner at z -16 ends at -2.
        const float to = hero ? 0.0f : node->LocalPosition().z + 14.0f;
        engine::tween::Tween move =
            engine::tween::DOLocalMoveZ(node, to, kEntryTime).SetEase(engine::tween::Ease::Linear);
        // The walks share one duration, so the hero's completion stands for the whole squad.
        if (hero) move.OnComplete([this] { OnHeroEntered(); });
        entryTweens.push_back(move);
    }
    // Without a hero node no tween would report the arrival, and the battle would stay in
    // Marching.
    if (listRole.empty() || !roster->NodeOf(listRole[0])) OnHeroEntered();
}

void FightState::OnHeroEntered() {
    FightRoster* roster = GetFightRoster();
    for (auto& t : entryTweens) t.Kill();
    entryTweens.clear();
    if (roster)
        for (Charactor* c : listRole) roster->SetRun(c, false);
    // The list served the entry walk alone. Emptying it leaves no pointers here to squad members
    // the roster may remove during the fight.
    listRole.clear();
    if (UIManager* ui = UIManager::Instance()) ui->ShowUI(UIName::UILevel_Main);
    // Sent after the HUD is opened, so a panel that listens from its opening can receive the first
    // wave number.
    CheckCurWave();
}

// --- the fight ----------------------------------------------------------------------------------

void FightState::GameStart(const KeyValueUpdate*) {
    if (em_Phase != EM_FightPhase::Marching) return;  // the HUD shown again later starts nothing
    em_Phase = EM_FightPhase::Fighting;
    InitAcc(nullptr);
    if (CameraMgr* camera = CameraMgr::Instance()) camera->FightFollowStart();
    if (FightRoster* roster = GetFightRoster()) roster->StartLevelGame();
    // Living fighters cannot add up to -1, so the first check counts as a change and starts the
    // stall time at 0.
    lastHpSum = -1.0;
    stalledFor = 0.0f;
    AlarmMgr().RemoveAlarm(alarmStall);
    alarmStall = AlarmMgr().SetAlarm(kStallCheckTime, true, [this](int i) { CheckStall(i); });
}

// Ends a fight in which nobody loses hit points. The sum serves only to show change from one check
// to the next, so it is compared exactly and its unit does not matter.
void FightState::CheckStall(int) {
    FightRoster* roster = GetFightRoster();
    if (!roster || em_GameResult != EM_GameResult::None) return;
    double sum = 0.0;
    for (const auto& side : {roster->Squad(), roster->Enemies()})
        for (const Charactor* c : side) sum += roster->CurHp(c);
    stalledFor = sum == lastHpSum ? stalledFor + kStallCheckTime : 0.0f;
    lastHpSum = sum;
    if (stalledFor < kStallLimit) return;
    engine::Log::Error("battle of level " + std::to_string(m_levelInfo ? m_levelInfo->nId : 0) +
                       ": no hit point lost in " + std::to_string(static_cast<int>(kStallLimit)) +
                       " s of fighting; it ends here");
    // With living fighters on both sides, GameEnd settles this as a Retreat.
    GameEnd();
}

// Called at the start of the fight and again when an acceleration is bought or begun. The time
// scale is set anew on each call, while the held alarm handle keeps a second expiry check from
// being added.
void FightState::InitAcc(const KeyValueUpdate*) {
    if (!m_PlayerInfo || em_GameResult != EM_GameResult::None) return;
    engine::Time::SetTimeScale(BattleTimeScale(*m_PlayerInfo));
    if (m_PlayerInfo->nAccAttackTimeSec <= 0 || alarmAccTime) return;
    alarmAccTime = AlarmMgr().SetAlarm(kAccCheckTime, true, [this](int i) { UpdataAccTime(i); });
}

void FightState::UpdataAccTime(int) {
    if (!m_PlayerInfo || RemainingBattleAcc(*m_PlayerInfo) > 0) return;
    engine::Time::SetTimeScale(Constants::Ad_InitialSpeedMultiple);
    // With the seconds at 0, a later InitAcc sets no expiry alarm until a new acceleration is
    // recorded.
    m_PlayerInfo->nAccAttackTimeSec = 0;
    m_PlayerInfo->timeAccAttack = engine::DateTime::MinValue();
    AlarmMgr().RemoveAlarm(alarmAccTime);
    alarmAccTime.reset();
    AlarmMgr().RemoveAlarm(alarmStall);
    alarmStall.reset();
}

// Going forward cancels a retreat under way. Repeating the current command does nothing, nor does
// any command outside the Fighting phase.
void FightState::StartForward(const KeyValueUpdate*) {
    if (_NPCState == EM_NPCState::Forward || em_Phase != EM_FightPhase::Fighting) return;
    PlaySound(AudioId::ModeForward);
    _NPCState = EM_NPCState::Forward;
    if (FightRoster* roster = GetFightRoster()) roster->StartForwardOrBackoff(true);
    if (alarmRetreat) {
        AlarmMgr().RemoveAlarm(alarmRetreat);
        alarmRetreat.reset();
    }
}

// Starts the retreat countdown, which ends the battle after kRetreatTime unless StartForward comes
// first. A repeated command returns early, so it cannot restart the countdown.
void FightState::StartBackoff(const KeyValueUpdate*) {
    if (_NPCState == EM_NPCState::Backoff || em_Phase != EM_FightPhase::Fighting) return;
    PlaySound(AudioId::ModeBackoff);
    _NPCState = EM_NPCState::Backoff;
    if (FightRoster* roster = GetFightRoster()) roster->StartForwardOrBackoff(false);
    AlarmMgr().RemoveAlarm(alarmRetreat);
    alarmRetreat = AlarmMgr().SetAlarm(kRetreatTime, false, [this](int) {
        // The alarm has fired, so its handle is dropped before GameEnd stops the remaining ones.
        alarmRetreat.reset();
        GameEnd();
    });
}

// The current wave is the first one that still has uncounted enemies. With three waves and the
// first wiped out, the text is " 2/3". Kills inside the same wave send nothing, and neither does
// an empty field, so the last number stays shown.
void FightState::CheckCurWave() {
    for (size_t w = 0; w < waves.size(); ++w) {
        auto it = dicWaveEnemy.find(static_cast<int>(w));
        if (it == dicWaveEnemy.end() || it->second.empty()) continue;
        const int number = static_cast<int>(w) + 1;
        if (number == nCurWave) return;
        nCurWave = number;
        const std::string text = " " + std::to_string(number) + "/" + std::to_string(waves.size());
        MessageCenter::SendMessage(MessageType::Level_Update_Wave, KeyValueUpdate(text, std::any()));
        return;
    }
}

// Compares pointers without reading the combatant. False means the enemy is in no wave, for
// instance because it was counted before, and so a kill cannot be paid twice.
bool FightState::TakeFromWave(const Charactor* c) {
    for (auto& [index, list] : dicWaveEnemy) {
        auto it = std::find(list.begin(), list.end(), c);
        if (it == list.end()) continue;
        list.erase(it);
        return true;
    }
    return false;
}

// Callers take the enemy off its wave list first, since CheckCurWave reads those lists to find the
// current wave.
void FightState::CountKill() {
    ++nEnemyDeathCount;
    CheckCurWave();
    MessageCenter::SendMessage(MessageType::Level_Update_Captive,
                               KeyValueUpdate(MessageType::Level_Update_Captive, nEnemyDeathCount));
}

void FightState::CharactorDeath(const KeyValueUpdate* kv) {
    // Once a result stands, late deaths change nothing: a victory has already counted the enemies
    // that were still dying.
    if (em_GameResult != EM_GameResult::None || em_Phase == EM_FightPhase::None) return;
    FightRoster* roster = GetFightRoster();
    Charactor* const* removed = kv ? kv->ValueAs<Charactor*>() : nullptr;
    // The kill is counted before the end is looked at, so the last enemy pays its captive too.
    if (removed && roster && roster->IsEnemy(*removed) && TakeFromWave(*removed)) CountKill();
    if (roster && !roster->CheckAliveCharactor()) GameEnd();
}

// Resetting each handle makes a second call harmless. The squad's entry alarm is not included;
// leaving the state removes it separately.
void FightState::StopAlarms() {
    AlarmMgr().RemoveAlarm(alarmRetreat);
    alarmRetreat.reset();
    AlarmMgr().RemoveAlarm(alarmAccTime);
    alarmAccTime.reset();
    AlarmMgr().RemoveAlarm(alarmStall);
    alarmStall.reset();
}

// Settles the battle once, however it ended. The result is worked out from the living before the
// roster is told to end, and the lists are settled before the settlement screen opens.
void FightState::GameEnd() {
    if (em_GameResult != EM_GameResult::None || !m_levelInfo || !m_PlayerInfo) return;
    FightRoster* roster = GetFightRoster();
    // The battle may have run accelerated; the settlement runs at normal speed.
    engine::Time::SetTimeScale(1.0f);
    StopAlarms();
    auto anyAlive = [roster](const std::vector<Charactor*>& side) {
        return std::any_of(side.begin(), side.end(), [roster](const Charactor* c) { return !roster->IsDead(c); });
    };
    const bool enemiesLeft = roster && anyAlive(roster->Enemies());
    const bool squadLeft = roster && anyAlive(roster->Squad());
    // Enemies are looked at first, so if the last fighters of both sides are dead together, the
    // result is Victory.
    if (!enemiesLeft) {
        // Enemies still playing their death count as the kills they are.
        for (auto& [index, list] : dicWaveEnemy)
            while (!list.empty()) {
                // Taken off before counting, so the wave check inside CountKill sees the shorter
                // list. Two enemies still dying give two kills and two captive messages.
                list.pop_back();
                CountKill();
            }
        em_GameResult = EM_GameResult::Victory;
    } else {
        em_GameResult = squadLeft ? EM_GameResult::Retreat : EM_GameResult::Defeat;
    }
    SettleLevelLists(*m_PlayerInfo, *m_levelInfo, em_GameResult == EM_GameResult::Victory);
    em_Phase = EM_FightPhase::Ended;
    if (CameraMgr* camera = CameraMgr::Instance()) camera->FightFollowEnd();
    if (roster) roster->EndLevelGame();
    if (UIManager* ui = UIManager::Instance()) {
        ui->CloseOrReturnUI(UIName::UIMain_RewardTip);
        ui->CloseOrReturnUI(UIName::UILevel_Acclerate);
        ui->ShowUI(UIName::UILevel_Settlement);
    }
    // Follows ShowUI, so the opened screen can receive it. The message carries this state as a
    // plain pointer, which the receiver does not own.
    MessageCenter::SendMessage(MessageType::Level_Settlement, KeyValueUpdate(MessageType::Level_Settlement, this));
    // One save holds the result, the unlock and the plain reward the settlement has just put in
    // the record: no moment of the settlement has one without the others.
    SavePlayer();
    ReportLevel(m_levelInfo, em_GameResult == EM_GameResult::Victory ? 1 : 2);
}

}  // namespace game
