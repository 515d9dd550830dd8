#pragma once
// The frame loop shared by the desktop shell and the headless runner. One Frame():
//   1. clocks: real delta in, game delta = real delta x time scale (engine::Time)
//   2. fixed steps: as many 0.02 s game-time steps as fell due (Scene::FixedUpdate each)
//   3. Scene::Update: Start of new components, every Update, then routine waits that are due
//   4. after-update steps (tweens), then one navigation crowd step (NavWorld::StepFrame: agents
//      walk, standing obstacles hold), then Scene::LateUpdate
//   5. the draw hook (renderer), if any
//   6. Scene::EndOfFrame: end-of-frame routines, then deferred destruction
// Lifecycle notices (background, foreground, quit) are broadcast to the scene's components.
#include <functional>
#include <vector>

namespace engine {

class Scene;

class Application {
public:
    explicit Application(Scene& scene);

    void Frame(float unscaledDelta);
    void SetDrawHook(std::function<void()> hook) { draw_ = std::move(hook); }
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
    std::function<void()> draw_;
    std::vector<std::function<void()>> afterUpdate_;
    double fixedAccumulator_ = 0.0;
    bool background_ = false;
};

}  // namespace engine
