// The desktop loop on a real X window: resized larger and smaller, maximised, restored, hidden
// and shown again while its picture moves, the window shows (as the X server holds it) exactly
// the frame a fresh renderer draws at the window's size then: no stale pixels, no shifted
// picture, no X error. Once with the frames shown in parts (the kept back buffer and its tiles)
// and once forced onto whole-frame swaps. Needs an X display (tests/desktop/with-xvfb runs it
// there); skips elsewhere.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/Shell.h"
#include "app/shell/XErrorGuard.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "tests/support/XWindowPixels.h"

namespace app {
namespace {

constexpr const char* kTitle = "window follows resize";

// The picture of frame `step` at w x h pixels: a frame at the edges, a grid of dots and a badge
// that moves every step; edges and dots show any stale or shifted pixel.
void Picture(engine::UIDrawList& ui, int w, int h, int step) {
    ui.canvasSize = {static_cast<float>(w), static_cast<float>(h)};
    const auto quad = [&ui](float x, float y, float qw, float qh, glm::vec4 color) {
        engine::UIQuadCmd q;
        q.rect = {x, y, qw, qh};
        q.color = color;
        ui.AddQuad(q);
    };
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    quad(0, 0, fw, fh, {0.1f, 0.25f, 0.55f, 1});
    for (int y = 20; y + 6 < h; y += 37)
        for (int x = 20; x + 6 < w; x += 41)
            quad(static_cast<float>(x), static_cast<float>(y), 6, 6, {0.9f, 0.9f, 0.3f, 1});
    const glm::vec4 edge{1.0f, 0.45f, 0.1f, 1};
    quad(0, 0, fw, 5, edge);
    quad(0, fh - 5, fw, 5, edge);
    quad(0, 0, 5, fh, edge);
    quad(fw - 5, 0, 5, fh, edge);
    quad(static_cast<float>((step * 9) % std::max(w - 30, 1)), fh * 0.4f, 24, 24, {0.2f, 1, 0.4f, 1});
}

SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::strcmp(SDL_GetWindowTitle(w), kTitle) == 0) return w;
    return nullptr;
}

// Pixels whose colour is off by more than a rounding step, as a share of the picture.
double Mismatch(const engine::Image& a, const engine::Image& b) {
    long off = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 6) {
                ++off;
                break;
            }
    return static_cast<double>(off) / static_cast<double>(a.rgba.size() / 4);
}

struct Shot {
    std::string what;
    int step = 0;
    engine::Image shown;  // what the X server showed
};

struct Step {
    const char* what;
    std::function<void(SDL_Window*)> act;
};

// Runs the desktop loop through `steps`: each acts on the window, lets the picture move for a
// while, then holds it still until the window's size has settled and takes what the X server
// shows.
std::vector<Shot> PlaySteps(const std::vector<Step>& steps, std::string& log) {
    std::vector<Shot> shots;
    ShellOptions options;
    options.title = kTitle;
    options.width = 180;
    options.height = 320;
    options.silent = true;
    options.maxFps = 120;
    options.maxFrames = 6000;
    ShellCallbacks callbacks;
    engine::Scene scene;
    int frame = 0, picture = 0, sinceAction = 0, steady = 0, lastW = 0, lastH = 0;
    size_t next = 0;
    constexpr int kMoving = 20, kSteady = 12;
    callbacks.frame = [&](float) {
        ++frame;
        ++sinceAction;
        SDL_Window* window = TheWindow();
        ASSERT_NE(window, nullptr);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        steady = (w == lastW && h == lastH) ? steady + 1 : 0;
        lastW = w;
        lastH = h;
        if (sinceAction < kMoving) ++picture;  // the badge moves: tiles change every frame
        if (sinceAction < kMoving + kSteady || steady < kSteady) return;
        // Still for a while at one size: the frames in flight are shown; take the window's.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Shot shot;
        shot.what = next == 0 ? "as opened" : steps[next - 1].what;
        shot.step = picture;
        EXPECT_TRUE(testing_support::ReadXWindow(window, shot.shown)) << shot.what;
        shots.push_back(std::move(shot));
        if (next == steps.size()) {
            engine::Application::RequestQuit();
            return;
        }
        steps[next++].act(window);
        sinceAction = 0;
    };
    callbacks.buildUI = [&](engine::UIDrawList& ui) {
        Picture(ui, engine::Screen::Width(), engine::Screen::Height(), picture);
    };
    callbacks.scene = [&] { return &scene; };
    const int hook = engine::Log::AddHook([&log](engine::LogLevel, const std::string& line) { log += line + "\n"; });
    EXPECT_EQ(RunDesktop(options, callbacks), 0);
    engine::Log::RemoveHook(hook);
    engine::Application::ClearQuitRequest();
    return shots;
}

class WindowFollowsResizeTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::strcmp(driver, "x11") != 0 || !std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X display: tests/desktop/with-xvfb build/unit_tests --gtest_filter="
                         << "WindowFollowsResize*";
        if (GetParam())
            unsetenv("HERO_CIRCLE_PARTS");
        else
            setenv("HERO_CIRCLE_PARTS", "off", 1);
    }
    void TearDown() override { unsetenv("HERO_CIRCLE_PARTS"); }
};

TEST_P(WindowFollowsResizeTest, EveryChangeOfTheWindowShowsTheFrameAFreshStartWouldDraw) {
    const bool parts = GetParam();
    const std::vector<Step> steps = {
        {"resized larger", [](SDL_Window* w) { SDL_SetWindowSize(w, 300, 470); }},
        {"resized smaller", [](SDL_Window* w) { SDL_SetWindowSize(w, 150, 230); }},
        {"maximised", [](SDL_Window* w) { SDL_MaximizeWindow(w); }},
        {"restored",
         [](SDL_Window* w) {
             SDL_RestoreWindow(w);
             testing_support::AskMaximised(w, false);
         }},
        {"hidden and shown again",
         [](SDL_Window* w) {
             SDL_HideWindow(w);
             SDL_ShowWindow(w);
         }},
        {"resized twice in one frame",
         [](SDL_Window* w) {
             SDL_SetWindowSize(w, 260, 200);
             SDL_SetWindowSize(w, 200, 380);
         }},
        {"after an X error", [](SDL_Window* w) { EXPECT_TRUE(testing_support::ProvokeXError(w)); }},
    };
    const long errorsBefore = XErrorsSeen();
    std::string log;
    const std::vector<Shot> shots = PlaySteps(steps, log);
    ASSERT_EQ(shots.size(), steps.size() + 1) << log;
    EXPECT_EQ(log.find("frames shown in parts") != std::string::npos, parts) << log;
    EXPECT_EQ(XErrorsSeen(), errorsBefore + 1) << "only the error the test made: " << log;
    EXPECT_NE(log.find("X error 3 "), std::string::npos) << "the error is logged: " << log;

    for (const Shot& shot : shots) {
        std::string error;
        auto fresh = CreateOffscreenRenderer(shot.shown.width, shot.shown.height, &error);
        ASSERT_TRUE(fresh) << error;
        engine::Scene scene;
        engine::UIDrawList ui;
        Picture(ui, shot.shown.width, shot.shown.height, shot.step);
        fresh->Render(scene, ui);
        engine::Image expected;
        ASSERT_TRUE(fresh->ReadPixels(expected));
        const double mismatch = Mismatch(shot.shown, expected);
        EXPECT_LT(mismatch, 0.001) << shot.what << " (" << shot.shown.width << " x " << shot.shown.height
                                   << "): " << mismatch * 100 << " % of the pixels differ from a fresh frame";
        if (const char* dir = std::getenv("HC_TEST_OUTPUT")) {
            std::string base = std::string(dir) + "/resize-" + (parts ? "parts-" : "whole-");
            for (char c : shot.what) base += c == ' ' ? '-' : c;
            shot.shown.SavePng(base + ".png", nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShownInPartsAndWhole, WindowFollowsResizeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "InParts" : "Whole"; });

}  // namespace
}  // namespace app
