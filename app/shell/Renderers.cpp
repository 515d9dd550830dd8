// The shell's renderer factories: offscreen GL for screenshots, null for plain headless runs.
#include <cstdlib>

#include "app/shell/SdlGLSurface.h"
#include "app/shell/Shell.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ThreadedRenderer.h"

namespace app {

std::unique_ptr<engine::Renderer> CreateOffscreenRenderer(int width, int height, std::string* error, bool threaded) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "offscreen renderer: bad size " + std::to_string(width) + " x " + std::to_string(height);
        return nullptr;
    }
    // No X server needed: SDL's offscreen driver makes an EGL pbuffer context.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string why;
    auto surface = SdlGLSurface::Create("Hero Circle (offscreen)", 16, 16, SDL_WINDOW_HIDDEN, true, &why);
    if (!surface) {
        if (error) *error = "offscreen renderer: " + why;
        return nullptr;
    }
    auto renderer = engine::GLRenderer::Create(std::move(surface), width, height, &why);
    if (!renderer) {
        if (error) *error = "offscreen renderer: " + why;
        return nullptr;
    }
    if (threaded) return engine::ThreadedRenderer::Create(std::move(renderer));
    return renderer;
}

std::unique_ptr<engine::Renderer> CreateNullRenderer() { return std::make_unique<engine::NullRenderer>(); }

}  // namespace app
