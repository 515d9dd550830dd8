#pragma once
// What draws a frame: the scene through its cameras (render-texture cameras first, then by
// depth), then the UI over it. The desktop shell and the offscreen screenshots use the GL
// renderer; headless runs the null renderer, which draws nothing. The last frame can be read back
// or saved as PNG until the next Present.
#include <string>

#include "engine/render/Image.h"
#include "engine/render/UIDrawList.h"

namespace engine {

class Scene;

// Counts of the last frame, for tests and the benchmark.
struct RenderStats {
    int drawCalls = 0;    // every draw, scene and UI
    int uiDrawCalls = 0;  // of those, the UI's
    int triangles = 0;
    int cameras = 0;         // cameras that drew
    int camerasSkipped = 0;  // render-texture cameras left alone: their picture is not shown or has not changed
    int culled = 0;          // mesh parts outside the view of a camera that drew
    int hidden = 0;          // mesh parts and blobs left out behind opaque UI
    int screenPasses = 0;    // rectangles of the screen drawn again (0: it did not change)
    long screenPixels = 0;   // their pixels
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Render(Scene& scene, const UIDrawList& ui) = 0;
    // Shows the frame (swaps the window's buffers); the frame cannot be read back afterwards. A
    // frame that changed no pixel of the last one shown is not shown again (no swap, nothing sent).
    virtual void Present() {}
    // Frames Present showed since the start (for the window loop's closing line).
    virtual long FramesShown() const { return 0; }
    // Waits until the frame is fully drawn (benchmarks time whole frames with it).
    virtual void Finish() {}
    // The next frame draws every pixel again, though only parts of the last one changed.
    virtual void RedrawAll() {}
    // The framebuffer size in pixels; the renderer also sets Screen's size to it.
    virtual void Resize(int width, int height) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // The last frame, rows top first, opaque; false when this renderer draws no pixels.
    virtual bool ReadPixels(Image& out) = 0;
    // ReadPixels written as PNG; false with `error` set when there is nothing or the file fails.
    bool SavePng(const std::string& path, std::string* error = nullptr);

    virtual RenderStats LastFrameStats() const { return {}; }
    // "GLES 3.2 / llvmpipe ..." or "null": for logs and for knowing whether pixels exist.
    virtual std::string Description() const = 0;
};

}  // namespace engine
