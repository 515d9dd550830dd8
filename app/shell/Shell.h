#pragma once
// The desktop platform shell, what app/main.cpp calls:
//   DisplayAvailable()        is there a screen to open a window on?
//   RunDesktop(...)           the windowed game loop (SDL2 + GLES3), until the window closes
//   CreateOffscreenRenderer   a GL renderer with no window, for headless screenshots (and benchmarks)
//   CreateNullRenderer        the renderer of headless runs that draws nothing
// Namespace app: this is the executable's layer, above engine and game. A main looks like:
//   if (!headless && !app::DisplayAvailable()) { std::puts(app::NoDisplayMessage(argv[0]).c_str()); return 2; }
//   engine::RegisterRenderComponents(); engine::RegisterAudioComponents();
//   app::ShellCallbacks cb;
//   cb.frame = [&](float dt) { engine::Input::BeginFrame(); application.Frame(dt); };
//   cb.buildUI = [&](engine::UIDrawList& list) { /* the UI toolkit fills it */ };
//   cb.scene = [&] { return &scene; };
//   cb.window = [&](engine::WindowEvent e) { /* minimised: NotifyBackground, ... */ };
//   return app::RunDesktop(app::ShellOptions{}, cb);
#include <functional>
#include <memory>
#include <string>

#include "app/shell/FramePacer.h"
#include "engine/app/WindowEvent.h"
#include "engine/render/Renderer.h"
#include "engine/render/UIDrawList.h"

namespace engine {
class Scene;
}

namespace app {

struct ShellOptions {
    int width = 375;  // window size in screen points (a portrait phone); HiDPI doubles the pixels
    int height = 667;
    std::string title = "Hero Circle";
    int maxFps = 0;       // frame cap (0: the display's rate, FramePacer); SetTargetFrameRate lowers it
    long maxFrames = 0;   // stop after this many frames (tests); 0: until the window closes
    bool silent = false;  // no audio device
    // Where F12 screenshots go; empty: the data folder.
    std::string screenshotDir;
    // Once the loop has ended, the quit callback has run and the last frame is on screen, the
    // process ends there (exit code 0) without closing the audio device, the GL context or the
    // window one by one: the system takes them back faster. For a game whose quit callback saves
    // everything; tests that run the loop again leave it off.
    bool endProcessAtQuit = false;
};

// What the game hands the shell. Every member may be empty. Per frame, in this order: events go
// to engine::Input, then frame(dt) (the game's frame: it runs Input::BeginFrame and
// Application::Frame), then buildUI(list), then the scene() and the list are drawn and shown.
struct ShellCallbacks {
    // Runs once on a worker thread while the shell opens the window and makes its GL context, the
    // slow part of a start (the main thread does nothing else then, so it may use anything but SDL
    // video and GL). The window is shown only when it returns true; on false (or a throw, which is
    // handed on) the window is closed unseen and RunDesktop returns kNotPrepared.
    std::function<bool()> prepare;
    std::function<void(float dt)> frame;
    std::function<void(engine::UIDrawList&)> buildUI;
    std::function<engine::Scene*()> scene;
    // The window lost or gained the focus, was minimised (or hidden) or restored. No frames run
    // while it is minimised.
    std::function<void(engine::WindowEvent)> window;
    // The window was closed (or the game asked to quit): after the last frame.
    std::function<void()> quit;
    // Read before each frame's sleep: may the loop draw fewer frames? (FramePacer)
    std::function<PaceHint()> pace;
    // Told before each frame whether decoration holds still for it (FramePacer::HoldsDecoration).
    std::function<void(bool hold)> holdDecoration;
};

// True when a window can be opened: a display server answers and SDL_VIDEODRIVER is not
// "offscreen" or "dummy". SDL's video stays started when it answers, for the window.
bool DisplayAvailable();
// The line main prints when there is no display and --headless was not given.
std::string NoDisplayMessage(const std::string& program);
// One message box (SDL's) for a problem that stops the game before its window opens; false
// when none could be shown (the caller has printed the text anyway).
bool ShowStartupError(const std::string& title, const std::string& text);

// Opens the window and runs until it is closed or engine::Application::RequestQuit; returns the
// process exit code (non-zero when no window or GL context could be made; the reason is logged).
// kNotPrepared: callbacks.prepare said no; nothing was shown and the caller tells the player why.
constexpr int kNotPrepared = 3;
int RunDesktop(const ShellOptions& options, ShellCallbacks& callbacks);

// A GL renderer drawing width x height pixels with no window (SDL's offscreen driver: EGL on
// Mesa's software rasteriser, no X server; SDL_VIDEODRIVER is set to "offscreen" when unset).
// Null with `error` set when no context can be made. `threaded`: drawn on a render thread as the
// desktop draws (the benchmarks and the tests that compare the two ways).
std::unique_ptr<engine::Renderer> CreateOffscreenRenderer(int width, int height, std::string* error,
                                                          bool threaded = false);
std::unique_ptr<engine::Renderer> CreateNullRenderer();

}  // namespace app
