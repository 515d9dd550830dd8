#pragma once
// One running game: the scene, the frame loop and everything set up around them (data folder,
// preference store, component registry, the subsystems' wiring, the main scene). The desktop
// shell and the headless runner both drive a GameHost, so they play the very same game.
//
// A frame is engine::Application::Frame (engine/app/Application.h lists its steps; that list is
// the one description of the frame), to which the wiring adds the game's back key before the
// update and the play-time statistics after the frame; headless, the wall clock then follows the
// game frames. A shell calls Frame(dt) once a frame and then draws what the frame left: the
// desktop builds the UI draw list, renders the scene and the list, presents and sleeps to its
// pace (DesktopShell.cpp); the headless runner draws only for a screenshot (Screenshots.cpp).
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
