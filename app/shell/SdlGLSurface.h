#pragma once
// An SDL window with its GL context: OpenGL ES 3.0 where the driver gives one, else GL 3.3
// core. The desktop shell shows it; the offscreen renderer keeps it hidden and draws into a
// framebuffer object of its own. Owns the video subsystem reference it took.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "app/shell/GlxSubBuffer.h"
#include "engine/render/GLSurface.h"

namespace app {

class SdlGLSurface : public engine::GLSurface {
public:
    // `flags` are extra SDL window flags (shown, resizable, high-DPI, hidden). Null with `error` set
    // when no window or no GL context can be made.
    static std::unique_ptr<SdlGLSurface> Create(const std::string& title, int width, int height, Uint32 flags,
                                                bool offscreen, std::string* error);
    ~SdlGLSurface() override;

    void MakeCurrent() override;
    void Present() override;
    bool Offscreen() const override { return offscreen_; }
    bool ShowsParts() const override { return parts_.Found(); }
    void PresentParts(const std::vector<engine::PixelRect>& rects) override;
    // Shows frames in parts from now on where the window can (see GlxSubBuffer); true when it
    // does. Only without vsync: a swap is what waits for the display.
    bool ShowInParts();
    bool ReleaseCurrent() override;
    bool TakeCurrent() override;

    SDL_Window* Window() const { return window_; }
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;

private:
    SdlGLSurface() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool offscreen_ = false;
    bool videoStarted_ = false;
    GlxSubBuffer parts_;
};

}  // namespace app
