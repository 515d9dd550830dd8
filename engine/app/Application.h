#pragma once
// The one frame driver: the desktop shell, the headless runner, the test worlds and the
// benchmarks all run a frame through Frame(), so a test sees the order the game runs:
//   1. clocks                   - the frame count moves on; game delta = real delta x time scale
//   2. Input::BeginFrame        - the pointer events pushed since the last frame become visible
//   3. ui::ProcessInput         - the UI event system dispatches them, in this frame's time
//   4. pre-update steps         - the game's back key
//   5. fixed steps              - as many 0.02 s FixedUpdate passes as fell due (at most 16)
//   6. Scene::Update            - Start of new components, every Update (the game's bootstrap
//                                 pumps its state machine, alarms and audio there), then the
//                                 routines whose waits are over
//   7. tween::Step, then the after-update steps
//   8. NavWorld::StepFrame      - one crowd step: agents walk, standing obstacles hold
//   9. Scene::LateUpdate
//  10. Scene::EndOfFrame        - end-of-frame routines, then deferred destruction
//  11. post-frame steps         - the play-time statistics
// Drawing comes after the frame and is the shell's (app/runner/GameHost.h says how each draws).
// Lifecycle notices (background, foreground, quit) are broadcast to the scene's components.
#include <functional>
#include <vector>

namespace engine {

class Scene;

class Application {
public:
    explicit Application(Scene& scene);

    void Frame(float unscaledDelta);
    // Steps others add at the places the frame order above names.
    void AddPreUpdate(std::function<void()> step) { preUpdate_.push_back(std::move(step)); }
    void AddAfterUpdate(std::function<void()> step) { afterUpdate_.push_back(std::move(step)); }
    void AddPostFrame(std::function<void()> step) { postFrame_.push_back(std::move(step)); }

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
    std::vector<std::function<void()>> preUpdate_;
    std::vector<std::function<void()>> afterUpdate_;
    std::vector<std::function<void()>> postFrame_;
    double fixedAccumulator_ = 0.0;
    bool background_ = false;
};

}  // namespace engine
