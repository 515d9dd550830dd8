#include "app/shell/GlxSubBuffer.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace app {
namespace {

// The few GLX entry points asked for by name; Display and GLXDrawable as the X headers define them.
using CurrentDisplay = void* (*)();
using CurrentDrawable = unsigned long (*)();
using CurrentContext = void* (*)();
using Extensions = const char* (*)(void* display, int screen);
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
constexpr int kGlxScreen = 0x800C;

bool HasWord(const char* list, const char* word) {
    const size_t n = std::strlen(word);
    for (const char* p = list; (p = std::strstr(p, word)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

}  // namespace

bool GlxSubBuffer::Find() {
    copy_ = nullptr;
    if (std::strcmp(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "", "x11") != 0) return false;
    const auto context = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    // An EGL context on X has no current GLX context.
    if (!context || !display || !drawable || !extensions || !context()) return false;
    void* dpy = display();
    if (!dpy || !drawable()) return false;
    // The extensions are the screen's the context was made on.
    const auto query = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    int screen = 0;
    if (query) query(dpy, context(), kGlxScreen, &screen);
    const char* list = extensions(dpy, screen);
    if (!list || !HasWord(list, "GLX_MESA_copy_sub_buffer")) return false;
    display_ = dpy;
    drawable_ = drawable();
    copy_ = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    return copy_ != nullptr;
}

void GlxSubBuffer::Show(const std::vector<engine::PixelRect>& rects, int height) const {
    if (!copy_) return;
    // GLX counts rows from the bottom.
    for (const engine::PixelRect& r : rects)
        if (!r.Empty()) copy_(display_, drawable_, r.x0, height - r.y1, r.x1 - r.x0, r.y1 - r.y0);
}

}  // namespace app
