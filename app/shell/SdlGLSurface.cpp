#include "app/shell/SdlGLSurface.h"

#include <cstdlib>
#include <cstring>

#include "app/shell/XErrorGuard.h"

namespace app {
namespace {

// SDL picks the window's pixel format from these, so they must be set before SDL_CreateWindow. The
// reset drops what an earlier try left.
void ContextAttributes(bool es) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

std::unique_ptr<SdlGLSurface> SdlGLSurface::Create(const std::string& title, int width, int height, Uint32 flags,
                                                   bool offscreen, std::string* error) {
    std::unique_ptr<SdlGLSurface> s(new SdlGLSurface());
    s->offscreen_ = offscreen;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    s->videoStarted_ = true;
    std::string why;
    // HERO_CIRCLE_GL=core skips OpenGL ES, to try the fallback on a machine that has both.
    const char* api = std::getenv("HERO_CIRCLE_GL");
    const bool coreOnly = api && std::string(api) == "core";
    for (bool es : {true, false}) {
        if (es && coreOnly) continue;
        ContextAttributes(es);
        s->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      flags | SDL_WINDOW_OPENGL);
        if (!s->window_) {
            why = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        s->context_ = SDL_GL_CreateContext(s->window_);
        if (s->context_) break;
        why = std::string(es ? "no OpenGL ES 3.0 context" : "no OpenGL 3.3 core context") + ": " + SDL_GetError();
        SDL_DestroyWindow(s->window_);
        s->window_ = nullptr;
    }
    if (!s->context_) {
        if (error) *error = why;
        return nullptr;
    }
    SDL_GL_MakeCurrent(s->window_, s->context_);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && driver && std::strcmp(driver, "x11") == 0) GuardXErrors();
    return s;
}

SdlGLSurface::~SdlGLSurface() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlGLSurface::MakeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

// A context can be current on only one thread at a time, so its holder calls this before another
// thread's TakeCurrent.
bool SdlGLSurface::ReleaseCurrent() { return SDL_GL_MakeCurrent(window_, nullptr) == 0; }

bool SdlGLSurface::TakeCurrent() { return SDL_GL_MakeCurrent(window_, context_) == 0; }

void SdlGLSurface::Present() {
    SDL_GL_SwapWindow(window_);
    if (!parts_.Found()) return;
    // The driver's buffer takes the window's size at the next frame after a swap.
    int width = 0, height = 0;
    DrawableSize(width, height);
    gate_.Swapped(width, height);
}

void SdlGLSurface::BeginFrame(int width, int height) {
    frameInParts_ = false;
    if (!parts_.Found()) return;
    int w = 0, h = 0;
    DrawableSize(w, h);
    frameWidth_ = width;
    frameHeight_ = height;
    // The renderer has not been told of the window's new size yet: a frame of the old one.
    if (w != width || h != height) {
        gate_.WindowChanged();
        return;
    }
    // A swap now lets the driver's buffer follow the window before the frame is drawn into it.
    if (gate_.NeedsResync(w, h)) Present();
    frameInParts_ = gate_.MayShowParts(w, h, XErrorsSeen());
}

void SdlGLSurface::PresentParts(const std::vector<engine::PixelRect>& rects) {
    int width = 0, height = 0;
    DrawableSize(width, height);
    if (width != frameWidth_ || height != frameHeight_) {
        // The window changed while the frame was drawn: the parts would miss it; the whole
        // back buffer holds the frame, so a swap shows it.
        gate_.WindowChanged();
        Present();
        return;
    }
    parts_.Show(rects, frameHeight_);
}

bool SdlGLSurface::ShowInParts() {
    MakeCurrent();
    if (offscreen_) return false;
    const char* setting = std::getenv("HERO_CIRCLE_PARTS");
    if (setting && std::strcmp(setting, "off") == 0) return false;
    return parts_.Find();
}

void SdlGLSurface::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void SdlGLSurface::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

}  // namespace app
