#pragma once
// Shows parts of a window's back buffer on an X display through the GLX copy of a
// sub-rectangle (Mesa's software rasterisers offer it). The back buffer is then never swapped,
// so it keeps every pixel between frames and a frame that changed a few tiles sends only those
// to the X server. Found at run time, so nothing links against GLX.
#include <vector>

#include "engine/render/DirtyTiles.h"

namespace app {

class GlxSubBuffer {
public:
    // Looks for the copy on the context that is current now; false when there is none (not
    // GLX, or a driver without it).
    bool Find();
    bool Found() const { return copy_ != nullptr; }
    // Shows `rects` (pixels, y down from the top) of a drawable `height` pixels high.
    void Show(const std::vector<engine::PixelRect>& rects, int height) const;

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    Copy copy_ = nullptr;
};

}  // namespace app
