#pragma once
// An SDL window with its GL context: OpenGL ES 3.0 where the driver gives one, else GL 3.3
// core. The desktop shell shows it; the offscreen renderer keeps it hidden and draws into a
// framebuffer object of its own. Owns the video subsystem reference it took.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "app/shell/GlxSubBuffer.h"
#include "app/shell/PartsGate.h"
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
    void BeginFrame(int width, int height) override;
    bool ShowsParts() const override { return frameInParts_; }
    // Sends the rectangles; swaps whole instead when the window changed size since BeginFrame.
    void PresentParts(const std::vector<engine::PixelRect>& rects) override;
    void WindowChanged() override { gate_.WindowChanged(); }
    // Shows frames in parts from now on where the window can (see GlxSubBuffer), whenever it is
    // sure of the window (PartsGate); true when it can. Only without vsync: a swap is what waits
    // for the display. HERO_CIRCLE_PARTS=off keeps every frame whole (to try the plain path).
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
    PartsGate gate_;                        // on the drawing thread, like the frames
    bool frameInParts_ = false;             // the frame begun last is shown in parts
    int frameWidth_ = 0, frameHeight_ = 0;  // its size
};

}  // namespace app
