#pragma once
// The renderer of headless runs: draws nothing and reads back nothing, but keeps the screen size
// so projections and UI layout answer as they would on a device. Render textures are plain
// handles (RenderTextures), so preview code runs unchanged.
#include "engine/core/ReferenceScreen.h"
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(int width = kReferenceWidth, int height = kReferenceHeight);

    void Render(Scene& scene, const UIDrawList& ui) override;
    void Resize(int width, int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool ReadPixels(Image& out) override;
    std::string Description() const override { return "null"; }
    long FramesRendered() const { return frames_; }

private:
    int width_, height_;
    long frames_ = 0;
};

}  // namespace engine
