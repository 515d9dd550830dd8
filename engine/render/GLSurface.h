#pragma once
// Where a GL renderer's context lives: a window (the desktop shell) or a hidden one whose pixels
// only reach screenshots (offscreen). The shell implements it over SDL; the renderer only asks
// to make the context current and to show a frame.
namespace engine {

class GLSurface {
public:
    virtual ~GLSurface() = default;
    virtual void MakeCurrent() = 0;
    virtual void Present() = 0;
    // True when the window's own framebuffer cannot be read back or resized (offscreen): the
    // renderer then draws into a framebuffer object of its own.
    virtual bool Offscreen() const = 0;
    // Moving the context to another thread: the calling thread lets go of it, then the other
    // takes it. False when the context cannot move (it then stays where it was).
    virtual bool ReleaseCurrent() { return false; }
    virtual bool TakeCurrent() { return false; }
};

}  // namespace engine
