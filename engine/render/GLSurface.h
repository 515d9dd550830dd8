#pragma once
// Where a GL renderer's context lives: a window (the desktop shell) or a hidden one whose pixels
// only reach screenshots (offscreen). The shell implements it over SDL; the renderer only asks
// to make the context current and to show a frame, whole or in parts.
#include <vector>

#include "engine/render/DirtyTiles.h"

namespace engine {

class GLSurface {
public:
    virtual ~GLSurface() = default;
    virtual void MakeCurrent() = 0;
    virtual void Present() = 0;
    // True when the window's own framebuffer cannot be read back or resized (offscreen): the
    // renderer then draws into a framebuffer object of its own.
    virtual bool Offscreen() const = 0;
    // Before each frame is drawn, on the drawing thread: the frame is width x height pixels. A
    // surface that shows parts decides here whether this frame may be (ShowsParts).
    virtual void BeginFrame(int width, int height) {
        (void)width;
        (void)height;
    }
    // True when the frame begun last may be shown in parts of the back buffer, which keeps every
    // other pixel as it was: the buffers are then not swapped, and only PresentParts shows it.
    // False whenever the surface cannot be sure its buffer matches the window: the frame is then
    // drawn and swapped whole.
    virtual bool ShowsParts() const { return false; }
    // Shows these rectangles (pixels, y down) of the back buffer; only when ShowsParts().
    virtual void PresentParts(const std::vector<PixelRect>& rects) { (void)rects; }
    // The window may have changed under the frames (resized, maximised, restored, moved to a
    // display of another scale, uncovered).
    virtual void WindowChanged() {}
    // Moving the context to another thread: the calling thread lets go of it, then the other
    // takes it. False when the context cannot move (it then stays where it was).
    virtual bool ReleaseCurrent() { return false; }
    virtual bool TakeCurrent() { return false; }
};

}  // namespace engine
