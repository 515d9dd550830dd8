#pragma once
// One running game: the scene, the frame loop and everything set up around them (data folder,
// preference store, component registry, the subsystems' wiring, the main scene). The desktop
// shell and the headless runner both drive a GameHost, so they play the very same game.
//
// The frame, written once here, where it runs (each per-frame step says where it runs relative to
// this). A shell calls Frame(dt) once a frame:
//   1. Input::BeginFrame      - pointer events of this frame become visible
//   2. pre-update steps       - the UI event system dispatches pointer events; the back key
//   3. Application::Frame     - clocks (game delta = real delta x time scale); as many 0.02 s
//                               fixed steps as fell due; Scene::Update (Start of new components,
//                               every Update - GameMgr pumps the game state, alarms and audio
//                               there - then the routine waits that are due); after-update steps
//                               (tweens); one navigation crowd step (agents walk, standing
//                               obstacles hold); LateUpdate; end-of-frame routines, then deferred
//                               destruction
//   4. post-frame steps       - play time of the statistics
//   5. the wall clock follows game frames when it is manual (headless)
// Then the shell draws what the frame left: the desktop builds the UI draw list, renders the
// scene and the list, presents and sleeps to its pace (DesktopShell.cpp); the headless runner
// draws only for a screenshot (Screenshots.cpp).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/DataFolderLock.h"
#include "app/runner/RunnerOptions.h"
#include "app/runner/WindowLifecycle.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"

namespace app {

class GameHost {
public:
    GameHost();
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Sets up folders, the store and the main scene. False (with `error`) when the game cannot run;
    // broken content is one such case, and ContentProblems() then lists every problem.
    bool Boot(const RunnerOptions& options, std::string* error);
    const std::vector<std::string>& ContentProblems() const { return contentProblems_; }
    void Frame(float unscaledDelta);
    // Ends this game and starts it again on the same data folder, assets and wall clock, as a
    // player who reopens the app: after a quit (which saves) or, with `quitFirst` false, after
    // the app was killed. False (with `error`) when the new game cannot run.
    bool Restart(bool quitFirst, std::string* error);

    void Background() { app_->NotifyBackground(); }
    void Foreground() { app_->NotifyForeground(); }
    void Quit() { app_->NotifyQuit(); }
    // A window event (the shell's, or a script's focus-out / focus-in / minimise / restore).
    void Window(engine::WindowEvent event) { window_.Handle(event); }
    const WindowLifecycle& WindowState() const { return window_; }

    engine::Scene& Scene() { return *scene_; }
    engine::Application& App() { return *app_; }
    bool ManualClock() const { return manualClock_; }
    bool Headless() const { return headless_; }

    // Steps other subsystems add to the frame (see the frame order above).
    std::vector<std::function<void()>> preUpdate;
    std::vector<std::function<void()>> postFrame;

private:
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::Application> app_;
    WindowLifecycle window_{*app_};
    bool manualClock_ = false;
    bool headless_ = false;
    RunnerOptions options_;  // as booted, for restarts
    std::vector<std::string> contentProblems_;
    DataFolderLock lock_;  // held for the whole run
};

}  // namespace app
