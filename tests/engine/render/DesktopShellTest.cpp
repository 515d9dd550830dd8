// The desktop shell's loop, run on SDL's offscreen driver: callbacks in order, window events
// turned into background / foreground / quit, and the frame cap.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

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
            Push(SDL_WINDOWEVENT_FOCUS_LOST);
            Push(SDL_WINDOWEVENT_MINIMIZED);  // a second notice of the same is no second call
            Push(SDL_WINDOWEVENT_RESTORED);
        }
        if (frames == 4) Push(SDL_WINDOWEVENT_CLOSE);
    };
    callbacks.buildUI = [&](engine::UIDrawList& ui) {
        log += "u";
        TestScene::BuildUI(ui);
    };
    callbacks.scene = [&]() { return &scene; };
    callbacks.background = [&]() { log += "B"; };
    callbacks.foreground = [&]() { log += "F"; };
    callbacks.quit = [&]() { log += "Q"; };
    EXPECT_EQ(RunDesktop(options, callbacks), 0);
    EXPECT_EQ(log, "fufuBFfufuQ");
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

TEST(DisplayTest, OffscreenIsNoDisplayAndTheMessageNamesHeadless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_FALSE(DisplayAvailable());
    EXPECT_NE(NoDisplayMessage("herocircle").find("herocircle --headless"), std::string::npos);
}

}  // namespace
}  // namespace app
