#pragma once
// What the bootstrap calls in the subsystems above the core, as one table of hooks. The core
// cannot include those subsystems (dependencies point down), so the composition root (the app's
// game wiring) fills the hooks at start-up; an unfilled hook does nothing and answers a default.
// Each hook names the subsystem call it stands for.
#include <functional>
#include <memory>
#include <string>

#include "game/core/FSMState.h"

namespace game {

struct GameServices {
    // --- start-up, in the bootstrap's order
    std::function<void()> analyticsInit;               // DataStatistical.Init
    std::function<void()> tablesInit;                  // CTBLInfo.Init
    std::function<void()> constantsInit;               // Constants.InitSystemConfig
    std::function<void()> playerInit;                  // PlayerData.InitPlayerData
    std::function<void()> uiInit;                      // UIManager.Init
    std::function<void()> sceneInit;                   // SceneMgr.Init
    std::function<void()> destroyFightScene;           // SceneMgr.DestoryScene
    std::function<void()> initFightScene;              // SceneMgr.InitFightScene
    std::function<void(const std::string&)> showForm;  // UIManager.ShowUI(name)
    std::function<void()> adInit;                      // AdSdkMgr.Init
    std::function<void(int adType)> loadRewardAd;      // AdSdkMgr.LoadRewardAd(type, no handler)

    // --- states (built on "Game_Start")
    std::function<std::unique_ptr<FSMState>(FSMSystem*)> makeMainState;
    std::function<std::unique_ptr<FSMState>(FSMSystem*)> makeFightState;

    // --- login and lifecycle
    std::function<void()> analyticsLogin, analyticsPause, analyticsResume, analyticsPlayerExit, analyticsExit;
    std::function<void()> maskShowLucency;  // the modal mask with no target, UILucencyType.Lucency
    std::function<void()> maskCancel;
    std::function<void(bool)> setCameraControl;  // CameraMgr.bIsCtr
    std::function<bool()> everSaved;             // PlayerInfo.timeOfflineData is not the minimum
    std::function<bool()> guideFinished;         // PlayerInfo.bGuideFinish
    std::function<void()> guideInit;             // GuideMgr.Init
    std::function<void()> guideSave;             // GuideMgr.SaveGuideData
    std::function<void()> savePlayer;            // PlayerData.SavePlayerData
    std::function<void()> audioUpdate;           // CAudioMgr.OnUpdate

    static GameServices& Get();
    static void Reset();
};

}  // namespace game
