// A page has no X server: frames are always shown whole (the browser composes the canvas).
#include "app/shell/GlxSubBuffer.h"

namespace app {

bool GlxSubBuffer::Find() {
    display_ = nullptr;
    drawable_ = 0;
    return false;
}

void GlxSubBuffer::Show(const std::vector<engine::PixelRect>&, int) const {}

}  // namespace app
