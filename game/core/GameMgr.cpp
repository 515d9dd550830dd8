/*
 * Runs the game's life cycle through the GameServices hooks. Start prepares the subsystems and
 * opens the logo form; the Game_Start message then builds the state machine and launches two
 * routines, which spread their work over the following seconds while Update keeps pumping.
 * bIsLogin ties the login routine to OnApplicationPause, which does nothing on going to background
 * until that routine has cleared it.
 */
#include "game/core/GameMgr.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlantedFault.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/CTimeAlarmMgr.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"

namespace game {
namespace {

// Calling an empty std::function throws std::bad_function_call, so hooks pass through this test.
// Hooks whose result is needed are tested where they are called.
template <class F, class... A>
void Call(const F& hook, A&&... args) {
    if (hook) hook(std::forward<A>(args)...);
}

// Advert types requested one a second after the game starts (the offline advert is not).
constexpr int kPreloadOrder[] = {1, 2, 5, 4, 3, 7, 6, 8};

}  // namespace

void GameMgr::ReadProperties(const nlohmann::json& p) { ClearData = p.value("ClearData", ClearData); }

GameMgr* GameMgr::Find() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->FindObjectOfType<GameMgr>(true) : nullptr;
}

void GameMgr::Start() {
    GameServices& s = GameServices::Get();
    // The wipe comes before the init hooks, so none of them can read the old preferences.
    if (ClearData) engine::Prefs::Get().DeleteAll();
    GetNode()->SetDontDestroyOnLoad(true);
    Call(s.analyticsInit);
    Call(s.tablesInit);
    Call(s.constantsInit);
    Call(s.playerInit);
    Call(s.uiInit);
    Call(s.sceneInit);
    // Registered before the logo form opens, because the bus delivers at once and a listener added
    // later would miss the message.
    MessageCenter::RegisterListener(MessageType::Game_Start, {this, &GameMgr::GameStart});
    Call(s.destroyFightScene);
    Call(s.initFightScene);
    Call(s.showForm, std::string("Load_Logo"));
    engine::Application::SetTargetFrameRate(60);
    engine::Application::SetSleepTimeout(-1);
    Call(s.adInit);
}

void GameMgr::GameStart(const KeyValueUpdate*) {
    GameServices& s = GameServices::Get();
    Call(s.analyticsLogin);
    // Replaces any machine StateMachine() made earlier, together with its states. It has to exist
    // before the factories run, since each receives its pointer.
    fsm_ = std::make_unique<FSMSystem>();
    std::unique_ptr<FSMState> mainState = s.makeMainState ? s.makeMainState(fsm_.get()) : nullptr;
    std::unique_ptr<FSMState> fightState = s.makeFightState ? s.makeFightState(fsm_.get()) : nullptr;
    // Taken before the move below empties mainState; the machine owns the object, this pointer
    // only selects it. It is null when the factory hook is unfilled.
    FSMState* main = mainState.get();
    if (mainState) {
        mainState->AddTransition(EM_Transition::Fight, EM_StateID::Fight);
        fsm_->AddFsmState(std::move(mainState));
    }
    if (fightState) {
        fightState->AddTransition(EM_Transition::Main, EM_StateID::Main);
        fsm_->AddFsmState(std::move(fightState));
    }
    fsm_->SetCurDefaultState(main);
    StartRoutine(DelayShowOffline());
    StartRoutine(PartialLoadAd());
}

engine::Routine GameMgr::DelayShowOffline() {
    GameServices& s = GameServices::Get();
    Call(s.maskShowLucency);
    co_await engine::WaitSeconds{1.0f};
    Call(s.setCameraControl, true);
    Call(s.maskCancel);
    // The offline form is skipped for a player with no earlier save, and also when the hook is
    // unfilled.
    if (s.everSaved && s.everSaved()) Call(s.showForm, std::string("Main_Offline"));
    if (s.guideFinished && !s.guideFinished()) Call(s.guideInit);
    // From here on, going to background saves the player.
    bIsLogin = false;
}

engine::Routine GameMgr::PartialLoadAd() {
    GameServices& s = GameServices::Get();
    const size_t n = std::size(kPreloadOrder);
    for (size_t i = 0; i < n; ++i) {
        Call(s.loadRewardAd, kPreloadOrder[i]);
        // No wait follows the last request: eight types need seven waits, so type 8 is requested
        // about 7 s after type 1.
        if (i + 1 < n) co_await engine::WaitSeconds{1.0f};
    }
}

void GameMgr::Update() {
    // States run before alarms, so an alarm set by a state's step is already ticked with this
    // frame's delta. Alarms and audio advance even while no machine exists.
    if (fsm_) fsm_->Update();
    AlarmMgr().OnUpdate(engine::Time::DeltaTime());
    Call(GameServices::Get().audioUpdate);
}

FSMSystem& GameMgr::StateMachine() {
    if (!fsm_) fsm_ = std::make_unique<FSMSystem>();
    return *fsm_;
}

EM_StateID GameMgr::GetGameState() const { return fsm_ ? fsm_->CurEM_StateID() : EM_StateID::None; }

void GameMgr::SaveOnLeave() {
    GameServices& s = GameServices::Get();
    // Tutorial progress is written only while the tutorial is unfinished; player data is written
    // either way.
    if (s.guideFinished && !s.guideFinished()) Call(s.guideSave);
    Call(s.savePlayer);
}

void GameMgr::OnApplicationPause(bool paused) {
    GameServices& s = GameServices::Get();
    if (!paused) {
        Call(s.analyticsResume);
        engine::Log::Info("进入前台");
        return;
    }
    if (bIsLogin) return;
    if (!engine::PlantedFault("no-background-save")) SaveOnLeave();
    Call(s.analyticsPause);
    engine::Log::Info("进入后台");
}

void GameMgr::OnApplicationQuit() {
    GameServices& s = GameServices::Get();
    SaveOnLeave();
    Call(s.analyticsPlayerExit);
    Call(s.analyticsExit);
    engine::Log::Info("游戏退出！！！");
}

void GameMgr::OnClickQuitGameButton() {
    // Saving comes first, so the data is handed over before the quit request goes out.
    SaveOnLeave();
    engine::Application::RequestQuit();
}

}  // namespace game
