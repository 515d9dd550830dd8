#include "PageGame.h"

#include <emscripten.h>

#include <algorithm>

#include "app/runner/RenderSetup.h"
#include "app/shell/SdlGLSurface.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/render/GLRenderer.h"
#include "game/player/PlayerData.h"
#include "PageStorage.h"

namespace web {
namespace {

// A stall (a tab in the background, a debugger) must not become one giant step of game time.
constexpr double kMaxDelta = 0.25;
// A lifted finger may have bought or merged something: it is saved this long after, once the
// tap's own frames have run.
constexpr double kSaveAfterTap = 0.2;

}  // namespace

bool PageGame::Start(const PageOptions& options, std::string* error) {
    app::RunnerOptions o;
    o.dataDir = kDataDir;
    o.assetsDir = "/assets";
    o.fresh = options.fresh;
    if (!host_.Boot(o, error)) {
        for (const std::string& line : host_.ContentProblems()) engine::Log::Error(line);
        return false;
    }
    PersistAfterEveryWrite();
    app::UseRendererTextMetrics();
    app::UseSpriteCache();
    // No shader cache: WebGL hands out no program binaries (the browser keeps its own).

    // No mouse events made up from touches: SdlInput reads the fingers themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    std::string why;
    auto surface =
        app::SdlGLSurface::Create("Hero Circle", options.width, options.height, SDL_WINDOW_ALLOW_HIGHDPI, false, &why);
    if (!surface) {
        if (error) *error = "no WebGL 2 context: " + why;
        return false;
    }
    surface_ = surface.get();
    engine::AudioSystem::Init(false);
    int w = 0, h = 0;
    surface_->DrawableSize(w, h);
    auto gl = engine::GLRenderer::Create(std::move(surface), w, h, &why);
    if (!gl) {
        if (error) *error = why;
        return false;
    }
    renderer_ = std::move(gl);
    engine::Log::Info("page: " + renderer_->Description() + ", " + std::to_string(w) + " x " + std::to_string(h) +
                      " pixels");
    UpdateSizes();
    if (!options.script.empty()) {
        runner_ = std::make_unique<PageRunner>(host_);
        runner_->Load(options.script);
    }
    return true;
}

void PageGame::UpdateSizes() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    surface_->DrawableSize(dw, dh);
    surface_->WindowSize(ww, wh);
    if (dw <= 0 || dh <= 0 || ww <= 0 || wh <= 0) return;
    renderer_->Resize(dw, dh);
    input_.SetPixelScale(
        {static_cast<float>(dw) / static_cast<float>(ww), static_cast<float>(dh) / static_cast<float>(wh)});
    input_.SetDrawableSize({static_cast<float>(dw), static_cast<float>(dh)});
}

void PageGame::Resize(int width, int height) {
    if (!surface_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(surface_->Window(), width, height);
    UpdateSizes();
    renderer_->RedrawAll();
}

void PageGame::Visibility(bool hidden) {
    if (hidden == hidden_ || ended_) return;
    hidden_ = hidden;
    if (hidden) {
        input_.CancelPress();
        // Background: the game saves (and the store's write is copied to the browser's storage).
        host_.Window(engine::WindowEvent::Minimised);
    } else {
        // The time away is offline time, not a frame's worth of game time.
        last_ = -1;
        host_.Window(engine::WindowEvent::Restored);
        if (renderer_) renderer_->RedrawAll();
    }
}

void PageGame::Handle(const SDL_Event& e, double now) {
    if (input_.Handle(e)) {
        if (e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP) saveAt_ = now + kSaveAfterTap;
        return;
    }
    // The page's visibility (Visibility) is the lifecycle; SDL's own window events for it are
    // the same news, late.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input_.CancelPress();
        host_.Window(engine::WindowEvent::FocusLost);
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        host_.Window(engine::WindowEvent::FocusGained);
    }
}

void PageGame::Frame(double now) {
    if (ended_ || hidden_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, now);
    const float dt = last_ < 0 ? 1.0f / 60.0f : static_cast<float>(std::min(now - last_, kMaxDelta));
    last_ = now;
    if (runner_) runner_->BeforeFrame(dt);
    if (runner_ && runner_->QuitSeen()) {
        ended_ = true;
        return;
    }
    host_.Frame(dt);
    // A script that set the wall clock (set-clock, advance-clock) has it follow the page's
    // frames from then on, as the headless runner's does.
    if (runner_ && engine::WallClock::IsManual()) engine::WallClock::Advance(dt);
    if (engine::Application::QuitRequested()) {
        host_.Quit();
        ended_ = true;
        return;
    }
    ui_.Clear();
    app::BuildUIFrame(host_.Scene(), ui_);
    renderer_->Render(host_.Scene(), ui_);
    renderer_->Present();
    ++frames_;
    // Last in the frame: the browser's storage takes the copy only once this frame's work is
    // done, so nothing is left to wait for.
    if (saveAt_ >= 0 && now >= saveAt_) {
        saveAt_ = -1;
        const double started = emscripten_get_now();
        game::PlayerData::Instance().SavePlayerData();
        // The save's own cost, for the page's figures (the copy to the storage follows).
        EM_ASM({ Module.hcLastSaveMs = $0; }, emscripten_get_now() - started);
    }
}

}  // namespace web
