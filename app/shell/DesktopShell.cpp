// RunDesktop: the windowed frame loop. Before the first pass the game prepares itself
// (callbacks.prepare) on a worker while the window and its GL context are made, and the window is
// shown once both are done; after the last, endProcessAtQuit ends the process. One pass of the loop:
//   1. events: input to engine::Input; window events to the window callback / quit; a resize,
//      maximise, restore or another display (or a drawable size that changed unannounced) resizes
//      the renderer and has it draw and show the next frame whole
//   2. while minimised: wait for events, run no frames (the game saved and paused)
//   3. frame(dt) with the real time since the last frame (at most kMaxDelta)
//   4. buildUI(list), then the scene and the list are gathered and handed to the render thread,
//      which draws them while the loop goes on with the next frame; F12 saves the frame as PNG
//   5. the frame is shown (vsync waits there when the driver offers it) unless it changed no
//      pixel, then the loop sleeps to the pace: FramePacer's rate for this frame (the display's,
//      battery mode's, the cap)
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>

#include "app/shell/SdlGLSurface.h"
#include "app/shell/Shell.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/input/SdlInput.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/ThreadedRenderer.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

// A stall (a debugger, a dragged window) must not become one giant step of game time.
constexpr float kMaxDelta = 0.25f;

class DesktopLoop {
public:
    DesktopLoop(const ShellOptions& options, ShellCallbacks& callbacks) : options_(options), callbacks_(callbacks) {}

    int Run() {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
            engine::Log::Error(std::string("cannot start SDL: ") + SDL_GetError());
            return 1;
        }
        // Let go however the run ends (a throw from the game's preparation too): a reference
        // left behind would keep old windows' events queued for the next window.
        struct EventsHeld {
            ~EventsHeld() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
        } held;
        return RunWithEvents();
    }

private:
    int RunWithEvents() {
        // Opening the window (loading the GL driver, above all) is most of a start; the game
        // prepares itself meanwhile. The window stays hidden until the game is ready, so a game
        // that cannot start shows its reason and no empty window.
        std::future<bool> prepared;
        if (callbacks_.prepare) prepared = std::async(std::launch::async, callbacks_.prepare);
        std::string error;
        auto surface =
            SdlGLSurface::Create(options_.title, options_.width, options_.height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, false, &error);
        if (prepared.valid() && !prepared.get()) return kNotPrepared;
        if (!surface) {
            engine::Log::Error("desktop: " + error);
            return 1;
        }
        surface_ = surface.get();
        SDL_ShowWindow(surface_->Window());
        // Before the renderer: the sound library then loads while the shaders compile.
        engine::AudioSystem::Init(options_.silent);
        // Vsync where the driver offers it; without it the pacer's sleep alone holds the rate.
        const bool vsync = SDL_GL_SetSwapInterval(1) == 0;
        SDL_DisplayMode mode{};
        const int displayHz = SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.refresh_rate : 0;
        pacer_.SetVsync(vsync, displayHz);
        // Without vsync nothing waits in the swap, and a window that keeps its pixels is sent
        // only the tiles that changed (on a software rasteriser the whole-frame copy is dear).
        const bool parts = !vsync && surface->ShowInParts();
        int w = 0, h = 0;
        surface_->DrawableSize(w, h);
        auto gl = engine::GLRenderer::Create(std::move(surface), w, h, &error);
        if (!gl) {
            engine::Log::Error("desktop: " + error);
            return 1;
        }
        // The GL work of a frame runs on a thread of its own while this one makes the next frame.
        renderer_ = engine::ThreadedRenderer::Create(std::move(gl));
        engine::Log::Info("desktop: " + renderer_->Description() + ", " + std::to_string(w) + " x " +
                          std::to_string(h) + " pixels, " +
                          (vsync ? "vsync at " + std::to_string(displayHz) + " Hz" : std::string("no vsync")) +
                          (parts ? ", frames shown in parts" : ""));
        SDL_DisableScreenSaver();
        UpdateSizes();
        Loop();
        if (options_.endProcessAtQuit) EndProcess();
        engine::AudioSystem::Shutdown();
        renderer_.reset();
        SDL_EnableScreenSaver();
        return 0;
    }

    // The window was resized, maximised, restored or moved to another display: every fast path
    // starts again from a whole frame at the window's size now.
    void WindowChanged() {
        UpdateSizes();
        renderer_->RedrawAll();
    }

    void UpdateSizes() {
        int dw = 0, dh = 0, ww = 0, wh = 0;
        surface_->DrawableSize(dw, dh);
        surface_->WindowSize(ww, wh);
        if (dw <= 0 || dh <= 0 || ww <= 0 || wh <= 0) return;
        drawableWidth_ = dw;
        drawableHeight_ = dh;
        if (dw != renderer_->Width() || dh != renderer_->Height()) renderer_->Resize(dw, dh);
        input_.SetPixelScale(
            {static_cast<float>(dw) / static_cast<float>(ww), static_cast<float>(dh) / static_cast<float>(wh)});
        input_.SetDrawableSize({static_cast<float>(dw), static_cast<float>(dh)});
    }

    void Window(engine::WindowEvent event) {
        if (event == engine::WindowEvent::Minimised) {
            if (minimised_) return;
            minimised_ = true;
        } else if (event == engine::WindowEvent::Restored) {
            if (!minimised_) return;
            minimised_ = false;
            // The time away is not a frame's worth of game time.
            last_ = SDL_GetPerformanceCounter();
        }
        if (event == engine::WindowEvent::Minimised || event == engine::WindowEvent::FocusLost) input_.CancelPress();
        if (callbacks_.window) callbacks_.window(event);
    }

    double Seconds(Uint64 counter) const {
        return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
    }

    void Handle(const SDL_Event& e) {
        if (input_.Handle(e)) {
            pacer_.InputSeen(Seconds(SDL_GetPerformanceCounter()));
            return;
        }
        switch (e.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_APP_WILLENTERBACKGROUND: Window(engine::WindowEvent::Minimised); break;
            case SDL_APP_DIDENTERFOREGROUND: Window(engine::WindowEvent::Restored); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.scancode == SDL_SCANCODE_F12 && !e.key.repeat) screenshot_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    // Another display may have another scale: the same window, other pixels.
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED: WindowChanged(); break;
                    // The window lost pixels it showed (uncovered): show them all again.
                    case SDL_WINDOWEVENT_EXPOSED: renderer_->RedrawAll(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: Window(engine::WindowEvent::Minimised); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        // Restored from minimised or from maximised: either may come back at another size.
                        WindowChanged();
                        Window(engine::WindowEvent::Restored);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Window(engine::WindowEvent::FocusLost); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Window(engine::WindowEvent::FocusGained); break;
                    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }

    void SaveScreenshot() {
        screenshot_ = false;
        const std::string dir = options_.screenshotDir.empty() ? engine::Paths::DataDir() : options_.screenshotDir;
        engine::Paths::EnsureDir(dir);
        char stamp[32];
        const std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
        const std::string file = dir + "/screenshot-" + stamp + ".png";
        std::string error;
        if (renderer_->SavePng(file, &error))
            engine::Log::Info("screenshot " + file);
        else
            engine::Log::Error(error);
    }

    void Loop() {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = SDL_GetPerformanceCounter();
        const Uint64 started = last_;
        long drawn = 0;
        for (long frame = 0; options_.maxFrames <= 0 || frame < options_.maxFrames; ++frame) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) Handle(e);
            while (minimised_ && !quit_) {
                if (SDL_WaitEventTimeout(&e, 250)) Handle(e);
            }
            if (quit_) break;
            // A change of size no event told of (a scale that changed under the window) is
            // still a change.
            if (DrawableChanged()) WindowChanged();
            const Uint64 now = SDL_GetPerformanceCounter();
            const float dt = std::min(static_cast<float>(static_cast<double>(now - last_) / frequency), kMaxDelta);
            last_ = now;
            if (callbacks_.holdDecoration) {
                const PaceHint hint = callbacks_.pace ? callbacks_.pace() : PaceHint{};
                callbacks_.holdDecoration(pacer_.HoldsDecoration(Seconds(now), hint));
            }
            if (callbacks_.frame) callbacks_.frame(dt);
            if (engine::Application::QuitRequested()) break;
            ui_.Clear();
            if (callbacks_.buildUI) callbacks_.buildUI(ui_);
            engine::Scene* scene = callbacks_.scene ? callbacks_.scene() : nullptr;
            renderer_->Render(scene ? *scene : empty_, ui_);
            if (screenshot_) SaveScreenshot();
            renderer_->Present();
            ++drawn;
            Pace(now);
        }
        // What the pacing did, for anyone measuring the game's cost: the frames run, and of those
        // the ones that changed the picture and were shown.
        const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - started) / frequency;
        renderer_->Finish();
        const long shown = renderer_->FramesShown();
        if (seconds > 0.0) {
            char line[128];
            std::snprintf(line, sizeof line, "desktop: %ld frames in %.1f s (%.1f a second), %ld shown (%.1f a second)",
                          drawn, seconds, static_cast<double>(drawn) / seconds, shown,
                          static_cast<double>(shown) / seconds);
            engine::Log::Info(line);
        }
        if (callbacks_.quit) callbacks_.quit();
    }

    bool DrawableChanged() const {
        int w = 0, h = 0;
        surface_->DrawableSize(w, h);
        return w > 0 && h > 0 && (w != drawableWidth_ || h != drawableHeight_);
    }

    [[noreturn]] void EndProcess() {
        // The last frame is shown before the window goes; draining the audio device would only
        // keep the window open for the length of its buffer.
        renderer_->Finish();
        std::fflush(nullptr);
        std::_Exit(0);
    }

    void Pace(Uint64 frameStart) {
        int cap = options_.maxFps;
        if (const int target = engine::Application::TargetFrameRate(); target > 0)
            cap = cap > 0 ? std::min(cap, target) : target;
        pacer_.SetCap(cap);
        const PaceHint hint = callbacks_.pace ? callbacks_.pace() : PaceHint{};
        const double wait = pacer_.SleepSeconds(Seconds(frameStart), Seconds(SDL_GetPerformanceCounter()), hint);
        if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }

    const ShellOptions& options_;
    ShellCallbacks& callbacks_;
    SdlGLSurface* surface_ = nullptr;  // owned by the renderer
    std::unique_ptr<engine::Renderer> renderer_;
    engine::SdlInput input_;
    engine::UIDrawList ui_;
    engine::Scene empty_;
    FramePacer pacer_;
    Uint64 last_ = 0;
    int drawableWidth_ = 0, drawableHeight_ = 0;  // the size the renderer was last given
    bool minimised_ = false;
    bool quit_ = false;
    bool screenshot_ = false;
};

}  // namespace

int RunDesktop(const ShellOptions& options, ShellCallbacks& callbacks) { return DesktopLoop(options, callbacks).Run(); }

}  // namespace app
