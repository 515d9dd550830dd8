#pragma once
// The OpenGL ES 3 renderer (GL 3.3 core where ES is refused): cameras in draw order into the
// screen or their render textures, each drawing the lit mesh parts of its layers inside its view,
// then the UI on top. A render-texture camera draws only while the UI shows its texture and only
// when its picture changed (its render group, or the whole scene, moved). The screen camera starts
// each frame from a kept picture of the static parts while the view holds still. Software rasterisers run it too
// (Mesa's llvmpipe, for screenshots without a GPU).
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/render/GLSceneDrawer.h"
#include "engine/render/GLSurface.h"
#include "engine/render/GLTargets.h"
#include "engine/render/GLUIDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneSnapshot.h"

namespace engine {

class GLRenderer : public Renderer {
public:
    // Takes a surface whose context is current; null with `error` set when shaders fail.
    static std::unique_ptr<GLRenderer> Create(std::unique_ptr<GLSurface> surface, int width, int height,
                                              std::string* error);
    ~GLRenderer() override;

    void Render(Scene& scene, const UIDrawList& ui) override;
    void Present() override;
    void Finish() override;
    void Resize(int width, int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool ReadPixels(Image& out) override;
    RenderStats LastFrameStats() const override { return stats_; }
    std::string Description() const override { return description_; }

private:
    explicit GLRenderer(std::unique_ptr<GLSurface> surface);
    void BindScreen();
    // The screen camera's start: the picture of the static parts (drawn again only when they or
    // the view changed) copied to the screen with its depth; false when the camera must clear
    // and draw everything itself.
    bool StartFromBackground(const Camera& camera, float aspect);
    // A render-texture camera: draws only when its picture is shown and has changed; true when it drew.
    bool DrawIntoTexture(const Camera& camera, double time);

    std::unique_ptr<GLSurface> surface_;
    int width_ = 0, height_ = 0;
    std::string description_;
    GLTarget offscreen_;              // the screen when the surface cannot be read back
    GLTarget background_;             // the static parts as the screen camera sees them, with their depth
    uint64_t lastStaticPicture_ = 0;  // the static parts' signature of the last frame
    bool backgroundFailed_ = false;   // the screen cannot take the background's depth: not used
    GLTargets targets_;
    GLSceneDrawer scene_;
    GLUIDrawer ui_;
    SceneSnapshot snapshot_;
    SceneSnapshot subtree_;                       // a render group, for its own camera
    std::unordered_set<uint32_t> texturesDrawn_;  // this frame's, to notice a texture two cameras share
    RenderStats stats_;
};

}  // namespace engine
