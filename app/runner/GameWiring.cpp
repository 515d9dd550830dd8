/*
 * Connects the game's managers to the rest of the program through callbacks: service hooks, frame
 * steps, message listeners, state-report providers and script commands. GameHost::Boot first
 * registers the component and form types, then checks content and opens the store, and calls
 * WireGame just before it instantiates the main scene. Wiring mostly stores lambdas, so the
 * managers behind them are looked up when the game calls a hook. A restart boots again in the same
 * process, so whatever is wired here has to be cleared, replaced or guarded against a second pass.
 */
#include "app/runner/GameWiring.h"

#include <gmpxx.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "app/runner/AdScriptCommands.h"
#include "app/runner/BattleScriptCommands.h"
#include "app/runner/GameHost.h"
#include "app/runner/GameReports.h"
#include "app/runner/GameScriptCommands.h"
#include "app/runner/GuideScriptCommands.h"
#include "app/runner/GuideWiring.h"
#include "app/runner/MapReports.h"
#include "app/runner/ShopReports.h"
#include "app/runner/RenderSetup.h"
#include "app/runner/SaveScriptCommands.h"
#include "app/runner/Screenshots.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/SessionScriptCommands.h"
#include "app/runner/SettingsWiring.h"
#include "app/runner/StateReport.h"
#include "app/runner/TextScriptCommands.h"
#include "app/runner/WaitScriptCommands.h"
#include "app/runner/WindowScriptCommands.h"
#include "app/runner/WorldScriptCommands.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UISystem.h"
#include "game/av/AvEffectComponents.h"
#include "game/av/CAudioMgr.h"
#include "game/battle/BattleRoster.h"
#include "game/battle/BattleRosterLink.h"
#include "game/battle/FightState.h"
#include "game/field/FieldCameraGestures.h"
#include "game/player/PlayerData.h"
#include "game/screens/ScrollPageTool.h"
#include "game/screens/UIDragRotate.h"
#include "game/screens/UIFollowWorld.h"
#include "game/screens/UILevel_Acclerate.h"
#include "game/screens/UILevel_Main.h"
#include "game/screens/UILevel_Pause.h"
#include "game/screens/UILevel_Settlement.h"
#include "game/screens/UILevel_Sweep.h"
#include "game/screens/UILoad_Logo.h"
#include "game/screens/UIMain_AdAcc.h"
#include "game/screens/UIMain_AdGold.h"
#include "game/screens/UIMain_AdStone.h"
#include "game/screens/UIMain_AsAirship.h"
#include "game/screens/UIMain_Map.h"
#include "game/screens/UIMain_Offline.h"
#include "game/screens/UIMain_RewardTip.h"
#include "game/screens/UIMain_Role.h"
#include "game/screens/UIMain_Setting.h"
#include "game/screens/UIMain_Stats.h"
#include "game/screens/UIMain_Value.h"
#include "game/screens/UIMain_View.h"
#include "game/screens/UIMain_Weapon.h"
#include "game/screens/UIMain_WeaponTag.h"
#include "game/screens/UIMapItem.h"
#include "game/screens/UIRoleItem.h"
#include "game/screens/UIWeaponItem.h"
#include "game/tables/CTBLInfo.h"
#include "game/tables/Constants.h"
#include "game/ui/RegisterUIFramework.h"
#include "game/ui/UIAutomation.h"
#include "game/ui/UIFormRegistry.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMaskPanel.h"
#include "game/world/CameraMgr.h"
#include "game/world/SceneMgr.h"
#include <glm/vec3.hpp>
#include "game/core/DiagnosticsConfig.h"
#include "game/core/GameMgr.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/field/AirshipActive.h"
#include "game/field/HighlightingController.h"
#include "game/field/MainState.h"
#include "game/field/PlayerManager.h"
#include "game/player/OfflineEarnings.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerStats.h"
#include "game/player/StatsRecorder.h"
#include "game/player/Value.h"
#include "game/services/AdOverlay.h"
#include "game/services/AdSdkMgr.h"
#include "game/services/DataStatistical.h"
#include "game/services/SimulatedAdNetwork.h"
#include "game/tables/TextKeys.h"

namespace app {

// Boot calls this before the content check and before the main scene is instantiated, so a type is
// known by the time content names it. The name string is given apart from the type: renaming a
// class does not change the name it is registered under. It runs again on each restart.
void RegisterAllComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterNavComponents();
    game::RegisterAvEffectComponents();
    game::RegisterUIFramework();
    engine::ComponentRegistry::Register<game::GameMgr>("GameMgr");
    engine::ComponentRegistry::Register<game::HelperTools::Config>("Config");
    engine::ComponentRegistry::Register<game::CameraMgr>("CameraMgr");
    engine::ComponentRegistry::Register<game::FieldCameraGestures>("FieldCameraGestures");
    engine::ComponentRegistry::Register<game::CAudioMgr>("CAudioMgr");
    engine::ComponentRegistry::Register<game::AirshipActive>("AirshipActive");
    engine::ComponentRegistry::Register<game::HighlightingController>("HighlightingController");
    engine::ComponentRegistry::Register<game::AdOverlay>("AdOverlay");
    // Screens go to UIFormRegistry, while pieces such as UIWeaponItem, UIRoleItem and UIMapItem go
    // to ComponentRegistry like the components above.
    game::UIFormRegistry::Register<game::UILoad_Logo>("UILoad_Logo");
    game::UIFormRegistry::Register<game::UIMain_Value>("UIMain_Value");
    game::UIFormRegistry::Register<game::UIMain_View>("UIMain_View");
    game::UIFormRegistry::Register<game::UIMain_Role>("UIMain_Role");
    game::UIFormRegistry::Register<game::UIMain_Weapon>("UIMain_Weapon");
    game::UIFormRegistry::Register<game::UIMian_WeaponTag>("UIMian_WeaponTag");
    engine::ComponentRegistry::Register<game::UIWeaponItem>("UIWeaponItem");
    game::UIFormRegistry::Register<game::UIMain_Setting>("UIMain_Setting");
    game::UIFormRegistry::Register<game::UIMain_Stats>("UIMain_Stats");
    game::UIFormRegistry::Register<game::UIMain_AdGold>("UIMain_AdGold");
    game::UIFormRegistry::Register<game::UIMain_AdStone>("UIMain_AdStone");
    game::UIFormRegistry::Register<game::UIMain_AsAirship>("UIMain_AsAirship");
    game::UIFormRegistry::Register<game::UIMain_AdAcc>("UIMain_AdAcc");
    game::UIFormRegistry::Register<game::UIMain_RewardTip>("UIMain_RewardTip");
    game::UIFormRegistry::Register<game::UIMain_Offline>("UIMain_Offline");
    game::UIFormRegistry::Register<game::UILevel_Main>("UILevel_Main");
    game::UIFormRegistry::Register<game::UILevel_Pause>("UILevel_Pause");
    game::UIFormRegistry::Register<game::UILevel_Settlement>("UILevel_Settlement");
    engine::ComponentRegistry::Register<game::UIRoleItem>("UIRoleItem");
    engine::ComponentRegistry::Register<game::UIDragRotate>("UIDragRotate");
    engine::ComponentRegistry::Register<game::UIFollowWorld>("UIFollowWorld");
    engine::ComponentRegistry::Register<game::AutoFollow3D>("AutoFollow3D");
    game::UIFormRegistry::Register<game::UIMain_Map>("UIMain_Map");
    game::UIFormRegistry::Register<game::UILevel_Sweep>("UILevel_Sweep");
    game::UIFormRegistry::Register<game::UILevel_Acclerate>("UILevel_Acclerate");
    engine::ComponentRegistry::Register<game::UIMapItem>("UIMapItem");
    engine::ComponentRegistry::Register<game::ScrollPageTool>("ScrollPageTool");
}

namespace {

// A back press is offered in a fixed order: an advert, then the top dialog, then the open screens.
// The first taker ends the handler, so one press never reaches two of them.
void WireUI(GameHost& host, game::GameServices& s) {
    // The back key (Esc on the desktop) closes the dialog on top of the back stack, if any.
    host.App().AddPreUpdate([] {
        if (!engine::Input::BackPressedThisFrame()) return;
        // An advert on screen takes the back key for itself (skip or close).
        if (game::AdSdkMgr::IsShowingNow()) return;
        // Asks only for an existing manager: a back press before uiInit has run is ignored.
        game::UIManager* ui = game::UIManager::InstanceIfExists();
        if (!ui) return;
        std::vector<game::UIBase*> stacked = ui->StackedForms();
        if (!stacked.empty()) {
            // Only the last entry of the stack is closed. With dialogs A and B stacked, the first
            // press closes B and A waits for the next one.
            ui->CloseOrReturnUI(stacked.back()->GetUIName());
            return;
        }
        // No dialog: the newest open screen that has a way back takes it (the weapon screen, the
        // map, the settlement).
        std::vector<std::string> shown = ui->ShownFormNames();
        // Walks from the newest name to the oldest. With A, B and C shown, C is asked first, and B
        // only if C is gone, inactive or returns false from OnBackKey. The names are a local copy
        // and each form is looked up again by name, so a form that disappears during the walk is
        // skipped through the null test.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            game::UIBase* form = ui->GetCurShowUIObjByName(*it);
            if (form && form->GetNode()->ActiveInHierarchy() && form->OnBackKey()) return;
        }
    });
    // The prefab lookup goes in before the manager is first asked for, so it is there for whatever
    // the manager loads.
    s.uiInit = [] {
        game::UIManager::SetPrefabLookup([](const std::string& name) -> std::optional<std::string> {
            const game::UIPrefabInfo* row = game::CTBLInfo::Instance().GetUIPrefabInfo(name);
            // A name without a row gives nullopt, which the manager can tell apart from a row
            // whose path is empty. The rows come from CTBLInfo, so the tables must be loaded
            // before a form is looked up.
            if (!row) return std::nullopt;
            return row->strPath;
        });
        // The result is dropped; the call is there to bring the manager into being at this point.
        game::UIManager::Instance();
    };
    // The mask panel comes with the UI root's template; a damaged root has none, and the game then
    // runs without the login mask rather than not at all.
    s.maskShowLucency = [] {
        if (auto* mask = game::UIMaskPanel::Instance()) mask->SetMaskState(nullptr, game::UILucencyType::Lucency);
    };
    s.maskCancel = [] {
        if (auto* mask = game::UIMaskPanel::Instance()) mask->CancelMaskState();
    };
}

// Nothing is loaded here. The hooks only fix what happens when the game's start-up asks for its
// tables, constants and player, and they capture nothing, so they hold no tie to one host.
void WireData(game::GameServices& s) {
    // The start-up content check has loaded the tables already.
    s.tablesInit = [] {
        if (!game::CTBLInfo::Instance().IsInited()) game::CTBLInfo::Instance().Init();
    };
    s.constantsInit = [] { game::Constants::InitSystemConfig(); };
    // The order matters: the profile is loaded first, and the script's pending set-save edits come
    // last because they replace members of the loaded record. Applied ahead of InitPlayerData,
    // they would have no loaded profile to change.
    s.playerInit = [] {
        game::PlayerData::Instance().InitPlayerData();
        game::PlayerSettings::Load();
        game::PlayerSettings::Apply();
        game::StatsRecorder::Start();
        ApplyPendingSaveEdits();
    };
    // The profile and the statistics are saved by separate calls; code that goes through this hook
    // gets both, while a direct SavePlayerData leaves the statistics out.
    s.savePlayer = [] {
        game::PlayerData::Instance().SavePlayerData();
        game::PlayerStats::Save();
    };
    // A clock set back since the last save earns nothing: the offline dialog is then not offered.
    s.everSaved = [] { return game::OfflineEarnings::IsDue(game::PlayerData::Instance().Data()); };
    s.guideFinished = [] { return game::PlayerData::Instance().Data().bGuideFinish; };
    // This hook sits on PlayerData and not in the service table, so resetting the table does not
    // remove it; each wiring sets it anew.
    game::PlayerData::SetNewPlayerHook([](int level) { game::DataStatistical::Instance()->LevelUp(level); });
}

// Adverts come from the simulated network: watched by hand in the window, played through in the
// headless runner (the runner's `ad` command overrides either).
void WireAds(GameHost& host, game::GameServices& s) {
    // Boot stores the headless flag before it calls WireGame. Read earlier, Headless() would still
    // give its initial false and a headless run would get adverts that wait for a hand.
    game::SimulatedAdNetwork::SetDefaultMode(host.Headless() ? game::SimulatedAdNetwork::Mode::Complete
                                                             : game::SimulatedAdNetwork::Mode::Manual);
    s.adInit = [] {
        if (game::AdSdkMgr* ads = game::AdSdkMgr::Instance()) ads->Init();
    };
    // The hook takes a plain int and casts it without a range test, so callers must pass a value
    // of EM_AdType. When there is no AdSdkMgr the request is dropped without a word to the caller.
    s.loadRewardAd = [](int type) {
        if (game::AdSdkMgr* ads = game::AdSdkMgr::Instance())
            ads->LoadRewardAd(static_cast<game::EM_AdType>(type), nullptr);
    };
}

}  // namespace

// Runs once per boot, after the preference store is installed and before the main scene exists, so
// the hooks are in place when the scene's GameMgr comes up.
void WireGame(GameHost& host) {
    game::GameServices& s = game::GameServices::Get();
    // Assigns through the reference, so the one shared table is emptied in place and no hook of an
    // earlier game survives. It has to stay ahead of the Wire calls below, whose hooks it would
    // otherwise wipe.
    s = game::GameServices{};
    // Providers are added one by one below; without this, a restart would register each of them a
    // second time.
    StateReport::ClearProviders();
    WireData(s);
    WireUI(host, s);
    // The callback belongs to this host's Application, which a restart replaces, so play time is
    // not counted twice afterwards. Unscaled time keeps a sped-up or slowed game from changing the
    // total.
    host.App().AddPostFrame([] { game::StatsRecorder::AddPlayTime(engine::Time::UnscaledDeltaTime()); });
    // The analytics hooks look the instance up at each call and keep no pointer, since a restart
    // resets the singletons.
    s.analyticsInit = [] { game::DataStatistical::Instance()->Init(); };
    s.analyticsLogin = [] { game::DataStatistical::Instance()->PlayerLogin(); };
    s.analyticsPause = [] { game::DataStatistical::Instance()->OnPause(); };
    s.analyticsResume = [] { game::DataStatistical::Instance()->OnResume(); };
    s.analyticsPlayerExit = [] { game::DataStatistical::Instance()->PlayerExit(); };
    s.analyticsExit = [] { game::DataStatistical::Instance()->OnExit(); };
    WireAds(host, s);

    // The field and the battle.
    s.sceneInit = [] {
        // One hook runs all four steps, from the scene through the player manager to the battle
        // roster, so a caller cannot bring up the field and leave the roster out.
        game::SceneMgr::Instance().Init();
        game::PlayerManager::Instance().InitMainCompose();
        game::PlayerManager::Instance().Init3DModel();
        game::BattleRoster::Instance().InitFight();
    };
    s.destroyFightScene = [] { game::SceneMgr::Instance().DestroyScene(); };
    s.initFightScene = [] { game::SceneMgr::Instance().InitFightScene(); };
    // Both factories build a new state per call and hand its ownership to the caller; the state
    // machine itself is passed as a plain pointer.
    s.makeMainState = [](game::FSMSystem* fsm) { return std::make_unique<game::MainState>(fsm); };
    s.makeFightState = [](game::FSMSystem* fsm) { return std::make_unique<game::FightState>(fsm); };
    // Static because SetFightRoster is given its address, which must stay valid after this
    // function returns. Later boots pass the same object again.
    static game::BattleRosterLink battleRoster;
    game::SetFightRoster(&battleRoster);
    // With no camera manager the switch is ignored and not remembered, so it has to be sent again
    // once there is one.
    s.setCameraControl = [](bool on) {
        if (game::CameraMgr* camera = game::CameraMgr::Instance()) camera->bIsCtr(on);
    };
    s.audioUpdate = [] {
        if (game::CAudioMgr* audio = game::CAudioMgr::Instance()) audio->OnUpdate();
    };
    s.showForm = [](const std::string& name) {
        if (game::UIManager* ui = game::UIManager::Instance()) ui->ShowUI(name);
    };
    // A save that had to be recovered, or a store that cannot be read, is the player's business:
    // tell them once the field is up.
    static int recoveryNotice = 0;
    // The listener is registered with the address of recoveryNotice, static so that it stays valid
    // after this function returns; the value is not read here. Restart clears all listeners before
    // it boots, so the notice is not doubled.
    game::MessageCenter::RegisterListener(
        game::MessageType::Game_Start, game::DelMessageDelivery(&recoveryNotice, 1, [](const game::KeyValueUpdate*) {
            game::PlayerData& player = game::PlayerData::Instance();
            const bool problem = !player.StoreProblem().empty();
            // The first match wins: a store problem from lack of space, any other store problem,
            // then a recovered save or rebuilt store. If the store is unreadable for another
            // reason and RecoveryReport also has text, the player sees Tip_SaveUnreadable, because
            // nothing will be kept in this run. With none of these, tip stays null and no message
            // appears.
            const game::TextKey* tip = problem && engine::Prefs::ProblemIsNoSpace() ? &game::tx::Tip_SaveDiskFull
                                       : problem                                    ? &game::tx::Tip_SaveUnreadable
                                       : !player.RecoveryReport().empty() || !player.StoreRebuilt().empty()
                                           ? &game::tx::Tip_SaveRecovered
                                           : nullptr;
            if (!tip) return;
            if (game::UIManager* ui = game::UIManager::Instance())
                ui->ShowHudCommonTip(game::texts::Get(*tip), glm::vec2(0.0f), 4.0f);
        }));
    // A save that failed (a full disk, an I/O error) is said once; the next save moment retries.
    game::PlayerData::SetSaveFailedHook([] {
        // A save can fail while no UI exists; the failure must not create a manager, so the tip is
        // then left out.
        if (game::UIManager* ui = game::UIManager::InstanceIfExists())
            ui->ShowHudCommonTip(game::texts::Get(game::tx::Tip_SaveFailed), glm::vec2(0.0f), 4.0f);
    });
    // Providers fill an ordered_json, which keeps keys in the order they were first written, so
    // moving these calls can reorder the dump.
    StateReport::AddProvider(ReportField);
    StateReport::AddProvider(ReportScreens);
    StateReport::AddProvider(ReportWorld);
    StateReport::AddProvider(ReportScreenSize);
    StateReport::AddProvider(ReportSprites);
    WireSettings(host);
    AddAdStateProvider();
    AddSessionStateProvider();
    StateReport::AddProvider(ReportBattle);
    // Takes the same service table, so it must follow the reset at the top, and a hook it assigns
    // replaces one of the same name set earlier.
    WireGuide(s);
    StateReport::AddProvider(ReportGuide);
    StateReport::AddProvider(ReportMap);
    StateReport::AddProvider(ReportShop);
    // Script extensions are not cleared at the top as the providers are. The flag lasts for the
    // process: the first boot adds the ten command sets, a second one adds none.
    static bool commandsAdded = false;
    if (!commandsAdded) {
        commandsAdded = true;
        // Only the function is stored here; it receives the runner and the host as arguments when
        // it is called, so one registration also serves the game after a restart.
        AddScriptExtension(AddGameScriptCommands);
        AddScriptExtension(AddWorldScriptCommands);
        AddScriptExtension(AddSaveScriptCommands);
        AddScriptExtension(AddWindowScriptCommands);
        AddScriptExtension(AddAdScriptCommands);
        AddScriptExtension(AddSessionScriptCommands);
        AddScriptExtension(AddWaitScriptCommands);
        AddScriptExtension(AddBattleScriptCommands);
        AddScriptExtension(AddGuideScriptCommands);
        AddScriptExtension(AddTextScriptCommands);
    }
}

}  // namespace app
