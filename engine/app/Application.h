#pragma once
// The engine's part of a frame, shared by the desktop shell and the headless runner: Frame() runs
// the clocks, the fixed steps, Scene::Update, the after-update steps, the navigation crowd step,
// Scene::LateUpdate and Scene::EndOfFrame, in that order. The game's whole frame, with input
// before it and drawing after it, is described once in app/runner/GameHost.h. Lifecycle notices
// (background, foreground, quit) are broadcast to the scene's components.
#include <functional>
#include <vector>

namespace engine {

class Scene;

class Application {
public:
    explicit Application(Scene& scene);

    void Frame(float unscaledDelta);
    // Runs after Scene::Update and before the late updates, every frame.
    void AddAfterUpdate(std::function<void()> step) { afterUpdate_.push_back(std::move(step)); }

    void NotifyBackground();
    void NotifyForeground();
    void NotifyQuit();
    bool InBackground() const { return background_; }

    // Asked for by game code; the shell ends the loop after the frame.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuitRequest();
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    // -1: never let the screen sleep while the game runs.
    static void SetSleepTimeout(int timeout);
    static int SleepTimeout();

private:
    Scene& scene_;
    std::vector<std::function<void()>> afterUpdate_;
    double fixedAccumulator_ = 0.0;
    bool background_ = false;
};

}  // namespace engine
