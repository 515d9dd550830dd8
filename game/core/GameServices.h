#pragma once
// What the bootstrap calls in the subsystems above the core, as one table of hooks. The core
// cannot include those subsystems (dependencies point down), so the composition root (the app's
// game wiring) fills the hooks at start-up; an unfilled hook does nothing and answers a default.
#include <functional>
#include <memory>
#include <string>

#include "game/core/FSMState.h"

namespace game {

struct GameServices {
    // Each hook: the subsystem call it stands for; who fills it (all in app/runner/GameWiring.cpp
    // unless named otherwise).
    // --- start-up, in the bootstrap's order
    std::function<void()> analyticsInit;               // DataStatistical.Init; WireGame
    std::function<void()> tablesInit;                  // CTBLInfo.Init; WireData
    std::function<void()> constantsInit;               // Constants.InitSystemConfig; WireData
    std::function<void()> playerInit;                  // PlayerData.InitPlayerData; WireData
    std::function<void()> uiInit;                      // UIManager.Init; WireUI
    std::function<void()> sceneInit;                   // SceneMgr.Init; WireGame
    std::function<void()> destroyFightScene;           // SceneMgr.DestroyScene; WireGame
    std::function<void()> initFightScene;              // SceneMgr.InitFightScene; WireGame
    std::function<void(const std::string&)> showForm;  // UIManager.ShowUI(name); WireGame
    std::function<void()> adInit;                      // AdSdkMgr.Init; WireAds
    std::function<void(int adType)> loadRewardAd;      // AdSdkMgr.LoadRewardAd(type, no handler); WireAds

    // --- states (built on "Game_Start"), both filled by WireGame
    std::function<std::unique_ptr<FSMState>(FSMSystem*)> makeMainState;
    std::function<std::unique_ptr<FSMState>(FSMSystem*)> makeFightState;

    // --- login and lifecycle
    // DataStatistical.PlayerLogin, OnPause, OnResume, PlayerExit, OnExit; WireGame
    std::function<void()> analyticsLogin, analyticsPause, analyticsResume, analyticsPlayerExit, analyticsExit;
    std::function<void()> maskShowLucency;       // the modal mask with no target, UILucencyType.Lucency; WireUI
    std::function<void()> maskCancel;            // UIMaskPanel.CancelMaskState; WireUI
    std::function<void(bool)> setCameraControl;  // CameraMgr.bIsCtr; WireGame
    std::function<bool()> everSaved;             // PlayerInfo.timeOfflineData is not the minimum; WireData
    std::function<bool()> guideFinished;         // PlayerInfo.bGuideFinish; WireData
    std::function<void()> guideInit;             // GuideMgr.Init; the tutorial's wiring
    std::function<void()> guideSave;             // GuideMgr.SaveGuideData; the tutorial's wiring
    std::function<void()> savePlayer;            // PlayerData.SavePlayerData; WireData
    std::function<void()> audioUpdate;           // CAudioMgr.OnUpdate; WireGame

    static GameServices& Get();
    static void Reset();
};

}  // namespace game
