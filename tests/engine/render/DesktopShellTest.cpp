// The desktop shell's loop, run on SDL's offscreen driver: callbacks in order, window events
// turned into focus / minimise / restore / quit, and the frame cap.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "app/shell/Shell.h"
#include "app/shell/TestScene.h"
#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

void Push(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

class DesktopShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        if (!CreateOffscreenRenderer(8, 8, &error)) GTEST_SKIP() << error;
        engine::Application::ClearQuitRequest();
        options.silent = true;
        options.maxFrames = 50;
        options.maxFps = 1000;
    }
    void TearDown() override { engine::Application::ClearQuitRequest(); }
    ShellOptions options;
    ShellCallbacks callbacks;
    std::string log;
    int frames = 0;
};

TEST_F(DesktopShellTest, WindowEventsBecomeLifecycleCallbacks) {
    engine::Scene scene;
    ASSERT_NE(TestScene::Build(scene), nullptr);
    callbacks.frame = [&](float dt) {
        EXPECT_GE(dt, 0.0f);
        EXPECT_LE(dt, 0.25f);
        ++frames;
        log += "f";
        if (frames == 2) {
            Push(SDL_WINDOWEVENT_FOCUS_LOST);  // another window in front: frames go on
        }
        if (frames == 3) {
            Push(SDL_WINDOWEVENT_MINIMIZED);
            Push(SDL_WINDOWEVENT_HIDDEN);  // a second notice of leaving is no second call
            Push(SDL_WINDOWEVENT_RESTORED);
            Push(SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        if (frames == 5) Push(SDL_WINDOWEVENT_CLOSE);
    };
    callbacks.buildUI = [&](engine::UIDrawList& ui) {
        log += "u";
        TestScene::BuildUI(ui);
    };
    callbacks.scene = [&]() { return &scene; };
    callbacks.window = [&](engine::WindowEvent event) {
        const char* marks[] = {"l", "g", "M", "R"};  // focus lost, gained, minimised, restored
        log += marks[static_cast<int>(event)];
    };
    callbacks.quit = [&]() { log += "Q"; };
    EXPECT_EQ(RunDesktop(options, callbacks), 0);
    EXPECT_EQ(log, "fufulfuMRgfufuQ");
    EXPECT_EQ(engine::Screen::Width(), options.width) << "the drawable size became the screen size";
}

TEST_F(DesktopShellTest, QuitRequestsEndTheLoopAndTheCapHoldsTheRate) {
    options.maxFps = 100;
    callbacks.frame = [&](float) {
        if (++frames == 10) engine::Application::RequestQuit();
    };
    callbacks.quit = [&]() { log += "Q"; };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunDesktop(options, callbacks), 0);  // no scene, no UI: an empty frame each time
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(log, "Q");
    EXPECT_GE(seconds, 0.08) << "ten frames at 100 per second";
}

TEST_F(DesktopShellTest, TheGamePreparesOnAWorkerBeforeAnyFrameAndAFailureShowsNothing) {
    // Ready: prepared once, off the main thread, before the first frame.
    std::thread::id preparedOn;
    callbacks.prepare = [&] {
        preparedOn = std::this_thread::get_id();
        log += "p";
        return true;
    };
    callbacks.frame = [&](float) {
        log += "f";
        if (++frames == 2) engine::Application::RequestQuit();
    };
    callbacks.quit = [&]() { log += "Q"; };
    EXPECT_EQ(RunDesktop(options, callbacks), 0);
    EXPECT_EQ(log, "pffQ");
    EXPECT_NE(preparedOn, std::this_thread::get_id());

    // Not ready: no frame, no quit, and the caller is told so (it shows the reason).
    engine::Application::ClearQuitRequest();
    log.clear();
    callbacks.prepare = [&] {
        log += "p";
        return false;
    };
    EXPECT_EQ(RunDesktop(options, callbacks), kNotPrepared);
    EXPECT_EQ(log, "p");

    // A throw reaches the caller, as it would from a boot on the main thread.
    callbacks.prepare = []() -> bool { throw std::runtime_error("broken"); };
    EXPECT_THROW(RunDesktop(options, callbacks), std::runtime_error);
    EXPECT_EQ(log, "p");
}

TEST(DisplayTest, OffscreenIsNoDisplayAndTheMessageNamesHeadless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_FALSE(DisplayAvailable());
    EXPECT_NE(NoDisplayMessage("herocircle").find("herocircle --headless"), std::string::npos);
}

}  // namespace
}  // namespace app
