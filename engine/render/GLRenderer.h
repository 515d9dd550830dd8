#pragma once
// The OpenGL ES 3 renderer (GL 3.3 core where ES is refused): cameras in draw order into the
// screen or their render textures, each drawing the lit mesh parts of its layers inside its view,
// then the UI on top. A render-texture camera draws only while the UI shows its texture and only
// when its picture changed (its render group, or the whole scene, moved). The screen camera starts
// from a kept picture of the static parts while the view holds still. The screen itself is kept
// between frames: only the tiles whose contents changed (DirtyTiles) are drawn again, under a
// scissor, and the window shows a copy of it; a window that keeps its pixels between frames
// (GLSurface::ShowsParts) is itself the kept screen and is sent only the tiles drawn again.
// Software rasterisers run it too (Mesa's llvmpipe, for screenshots without a GPU), and there
// every pixel not shaded is time saved.
//
// A frame is two steps: Gather reads the scene, the UI list and the sprite and glyph pages into a
// FrameInput and touches no GL; Draw draws from that input alone where the context is current.
// Render does both; the threaded renderer runs Draw on a thread of its own.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/DirtyTiles.h"
#include "engine/render/FrameInput.h"
#include "engine/render/GLSceneDrawer.h"
#include "engine/render/GLSurface.h"
#include "engine/render/GLTargets.h"
#include "engine/render/GLUIDrawer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneSnapshot.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/UIFrameBuilder.h"

namespace engine {

class GLRenderer : public Renderer {
public:
    // Takes a surface whose context is current; null with `error` set when shaders fail.
    static std::unique_ptr<GLRenderer> Create(std::unique_ptr<GLSurface> surface, int width, int height,
                                              std::string* error);
    ~GLRenderer() override;

    void Render(Scene& scene, const UIDrawList& ui) override;
    // The game-thread half of Render: everything the draw needs, copied into `input`; no GL.
    void Gather(Scene& scene, const UIDrawList& ui, FrameInput& input);
    // The GL half: draws the frame `input` holds (and takes buffers out of it to reuse).
    void Draw(FrameInput& input);
    void Present() override;
    long FramesShown() const override { return framesShown_; }
    void Finish() override;
    void RedrawAll() override;
    void Resize(int width, int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool ReadPixels(Image& out) override;
    RenderStats LastFrameStats() const override { return stats_; }
    std::string Description() const override { return description_; }

    GLSurface& Surface() { return *surface_; }
    // Whether parts wholly behind opaque UI are left out (on by default; tests compare both ways).
    void SetOcclusion(bool on) { occlusion_ = on; }

private:
    explicit GLRenderer(std::unique_ptr<GLSurface> surface);
    void BindScreen();
    GLuint ScreenFramebuffer() const;  // the kept screen: ours offscreen, or the one the window copies
    void KeepFrame();                  // makes the window's kept screen at the window's size
    // The picture of the static parts as the first screen camera sees them, drawn again only
    // when they or the view changed; false when the camera must clear and draw everything itself.
    bool PrepareBackground(const SceneSnapshot& scene, const CameraView& camera, float aspect);
    // Copies the background's colour and depth over a rectangle of the screen; false when the
    // screen cannot take them (the caller clears and draws every part instead).
    bool CopyBackground(const PixelRect& rect);
    // The rectangles of the screen whose pixels change this frame; measures partRects_ on the way.
    std::vector<PixelRect> Changed(const FrameInput& input, float aspect);
    // The screen cameras, into `rect` alone when given (the caller set the scissor).
    void DrawScreen(const SceneSnapshot& scene, float aspect, const PixelRect* rect);
    // A render-texture camera: draws only when its picture is shown and has changed; true when it drew.
    bool DrawIntoTexture(const FrameInput& input, const FrameCamera& camera);

    std::unique_ptr<GLSurface> surface_;
    int width_ = 0, height_ = 0;
    std::string description_;
    GLTarget offscreen_;                    // the screen when the surface cannot be read back
    GLTarget kept_;                         // the window's screen, kept between frames
    GLTarget background_;                   // the static parts as the screen camera sees them, with their depth
    uint64_t lastStaticPicture_ = 0;        // the static parts' signature of the last frame
    bool fromBackground_ = false;           // this frame's first screen camera starts from the background
    uint64_t lastWhole_ = 0;                // signature of what changes every pixel, last frame
    bool keptLost_ = true;                  // the kept screen holds nothing to build on
    bool keptFailed_ = false;               // the window cannot take a copy: it is drawn into directly
    bool direct_ = false;                   // this frame is drawn whole straight into the window
    bool windowRefusesBackground_ = false;  // the window's depth is not of the background's kind
    bool occlusion_ = true;                 // parts behind opaque UI are neither drawn nor marked
    uint64_t sharedPictures_ = 0;           // pictures of textures two cameras draw into
    DirtyTiles tiles_;
    std::vector<PixelRect> shown_;  // what of this frame the window must be sent (GLSurface::ShowsParts)
    bool windowLost_ = true;        // the window holds nothing to build on (new, resized, uncovered)
    bool inWindow_ = false;         // this frame is drawn into the window's kept back buffer and shown in parts
    bool unchanged_ = false;        // this frame changed no pixel the window shows: Present shows nothing
    long framesShown_ = 0;
    std::vector<const CameraView*> screenCameras_;  // this frame's, in its input
    std::vector<PartRects> partRects_;              // this frame's, by screen camera, made by Changed
    GLTargets targets_;
    GLSceneDrawer scene_;
    GLUIDrawer ui_;
    UIFrameBuilder uiFrames_;                     // the gather's side of the UI
    FrameInput input_;                            // Render's, between its two halves
    std::unordered_set<uint32_t> texturesDrawn_;  // this frame's, to notice a texture two cameras share
    RenderStats stats_;
};

}  // namespace engine
