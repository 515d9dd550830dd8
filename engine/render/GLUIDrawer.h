#pragma once
// Draws the UI over the finished scene from what the frame input holds of it (UIFrameBuilder
// made that on the game's thread): keeps the page array (sprite pages and glyph pages as layers)
// up to date with the rows handed over, streams the UI geometry and issues one draw per batch.
// Owned by the GL renderer; runs where its GL context is current.
#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "engine/render/DirtyTiles.h"
#include "engine/render/FrameInput.h"
#include "engine/render/GLProgram.h"

namespace engine {

class GLTargets;
struct RenderStats;

class GLUIDrawer {
public:
    GLUIDrawer() = default;
    ~GLUIDrawer();
    GLUIDrawer(const GLUIDrawer&) = delete;
    GLUIDrawer& operator=(const GLUIDrawer&) = delete;

    bool Init(const std::string& preamble, std::string* error);
    // Takes the frame's UI: new triangles when they changed (swapped out of `frame`, which gets
    // the old ones back to reuse) and the page pixels, uploaded.
    void Take(UIFrame& frame);
    // Tells the screen's tiles what each command covers and looks like (a raw image by the
    // picture its render texture holds now); tiles a later opaque command hides whole take
    // nothing from it.
    void AddTo(DirtyTiles& tiles, const GLTargets& targets) const;
    // The rectangles the taken UI paints wholly opaque, large enough to hide a part behind them.
    const std::vector<PixelRect>& Covers() const { return covers_; }
    // Their places in the drawing order, as AddTo tells the pieces to the tiles.
    const std::vector<int>& CoverPlaces() const { return coverPlaces_; }
    // Draws the taken triangles into the bound framebuffer, only those of commands that can
    // touch `within` (the caller's scissor holds the rest back).
    void DrawPrepared(const GLTargets& targets, RenderStats& stats, const PixelRect& within);

private:
    void SyncPages(const UIFrame& frame);
    void UploadLayer(const UIFrame& frame, const UIPageRows& rows);
    void UploadBigSprite(const UIFrame& frame, const UIBigSprite& sprite);

    GLProgram pagesProgram_, textureProgram_;
    GLuint vao_ = 0, vertices_ = 0;
    GLuint pages_ = 0;                 // the 2D array texture
    std::vector<GLuint> bigSprites_;   // per sprite page, for pages outside the array
    GLuint clear_ = 0;                 // 1x1 transparent: a render texture no camera has drawn yet
    GLuint nearest_ = 0, linear_ = 0;  // samplers for the page array
    std::vector<uint8_t> scratch_;
    glm::vec2 canvas_{1.0f};
    std::vector<uint32_t> indices_;
    std::vector<UIBatch> batches_;
    std::vector<UIPiece> pieces_;  // of commands that show anything, in drawing order
    std::vector<PixelRect> covers_;
    std::vector<int> coverPlaces_;  // each cover's index in pieces_
    GLuint passIndices_ = 0;        // the triangles of one DrawPrepared
    std::vector<uint32_t> pass_;
    std::vector<UIBatch> passBatches_;
};

}  // namespace engine
