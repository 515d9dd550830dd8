#include "engine/render/NullRenderer.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

NullRenderer::NullRenderer(int width, int height) : width_(width), height_(height) { Screen::SetSize(width, height); }

void NullRenderer::Render(Scene&, const UIDrawList&) {
    // Nothing holds GPU textures, but the queue of released handles must not grow for ever.
    RenderTextures::TakeReleased();
    ++frames_;
}

void NullRenderer::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    Screen::SetSize(width, height);
}

bool NullRenderer::ReadPixels(Image& out) {
    out = Image{};
    return false;
}

}  // namespace engine
