/*
 * Runs one frame as a fixed sequence over the clocks, input, scene, tweens and navigation, with
 * the added steps called in the order they were added. Game time not yet used by fixed steps stays
 * in the accumulator for the next frame. Quit, frame rate and sleep settings are only stored here,
 * shared by every Application in the process.
 */
#include "engine/app/Application.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
struct AppFlags {
    bool quit = false;
    int targetFrameRate = -1;
    int sleepTimeout = 0;
};
AppFlags& Flags() {
    static AppFlags flags;
    return flags;
}
// A long stall (a debugger, a suspended laptop) must not turn into hundreds of fixed steps.
constexpr int kMaxFixedStepsPerFrame = 16;
}  // namespace

Application::Application(Scene& scene) : scene_(scene) {}

void Application::Frame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    Input::BeginFrame();
    ui::ProcessInput(scene_);
    // A step must not add to the list being walked, since growing the vector invalidates the loop.
    for (auto& step : preUpdate_) step();
    fixedAccumulator_ += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    int steps = 0;
    // With a 0.02 step, 0.05 accumulated runs two steps and carries 0.01 over; the 1e-9 slack
    // keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ >= step - 1e-9 && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        scene_.FixedUpdate();
        ++steps;
    }
    // At the cap the backlog is dropped, or later frames would keep catching up.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0.0;
    scene_.Update();
    tween::Step();
    for (auto& step : afterUpdate_) step();
    NavWorld::StepFrame(Time::DeltaTime());
    scene_.LateUpdate();
    scene_.EndOfFrame();
    for (auto& step : postFrame_) step();
}

void Application::NotifyBackground() {
    // Repeated notices stop here, so pause and resume broadcasts strictly alternate.
    if (background_) return;
    background_ = true;
    scene_.BroadcastApplicationPause(true);
}

void Application::NotifyForeground() {
    if (!background_) return;
    background_ = false;
    scene_.BroadcastApplicationPause(false);
}

void Application::NotifyQuit() { scene_.BroadcastApplicationQuit(); }

void Application::RequestQuit() { Flags().quit = true; }
bool Application::QuitRequested() { return Flags().quit; }
void Application::ClearQuitRequest() { Flags().quit = false; }
void Application::SetTargetFrameRate(int fps) { Flags().targetFrameRate = fps; }
int Application::TargetFrameRate() { return Flags().targetFrameRate; }
void Application::SetSleepTimeout(int timeout) { Flags().sleepTimeout = timeout; }
int Application::SleepTimeout() { return Flags().sleepTimeout; }

}  // namespace engine
