#pragma once
// Draws the UI over the finished scene: keeps the page array (sprite pages and glyph pages as
// layers) up to date as pixels are added, streams the UI geometry and issues one draw per batch.
// Owned by the GL renderer.
#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "engine/render/DirtyTiles.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UIGeometry.h"

namespace engine {

class GLTargets;
class UIDrawList;
struct RenderStats;

class GLUIDrawer {
public:
    GLUIDrawer() : geometry_(glyphs_) {}
    ~GLUIDrawer();
    GLUIDrawer(const GLUIDrawer&) = delete;
    GLUIDrawer& operator=(const GLUIDrawer&) = delete;

    bool Init(const std::string& preamble, std::string* error);
    // Draws into the bound framebuffer of width x height pixels: Prepare, then DrawPrepared.
    void Draw(const UIDrawList& list, int width, int height, const GLTargets& targets, RenderStats& stats);

    // Makes and uploads the frame's triangles for a target of width x height pixels; a list
    // equal to the last one keeps the triangles already on the GPU.
    void Prepare(const UIDrawList& list, int width, int height);
    // Tells the screen's tiles what each command covers and looks like (a raw image by the
    // picture its render texture holds now).
    void AddTo(DirtyTiles& tiles, const GLTargets& targets) const;
    // Draws the prepared triangles into the bound framebuffer, only those of commands that can
    // touch `within` (the caller's scissor holds the rest back).
    void DrawPrepared(const GLTargets& targets, RenderStats& stats, const PixelRect& within);

private:
    // What one command of the list covers on the target and a signature of how it looks.
    struct Piece {
        PixelRect bounds;
        uint64_t signature = 0;
        uint32_t texture = 0;  // the render texture it shows, or 0
        // A plain unturned rectangle of one colour: `signature` leaves its place out, which
        // `flat` (x0, y0, x1, y1 in pixels, clipped) holds.
        bool isFlat = false;
        float flat[4] = {0, 0, 0, 0};
        uint32_t firstIndex = 0, endIndex = 0;  // its triangles
    };
    void MeasurePieces(const UIDrawList& list, glm::vec2 scale);

    // Makes every layer the geometry uses current on the GPU.
    void SyncPages();
    void UploadLayer(size_t layer, int rowBegin, int rowEnd);
    GLuint SpriteTexture(size_t page);  // a page too big for the array

    GlyphAtlas glyphs_;
    UIGeometry geometry_;
    GLProgram pagesProgram_, textureProgram_;
    GLuint vao_ = 0, vertices_ = 0;
    GLuint pages_ = 0;                       // the 2D array texture
    size_t capacity_ = 0;                    // its layer count
    std::vector<uint32_t> uploadedVersion_;  // per layer: sprite page version on the GPU (0: none)
    std::vector<GLuint> bigSprites_;         // per sprite page, for pages outside the array
    std::vector<uint32_t> bigVersions_;
    GLuint clear_ = 0;                 // 1x1 transparent: a render texture no camera has drawn yet
    GLuint nearest_ = 0, linear_ = 0;  // samplers for the page array
    std::vector<uint8_t> scratch_;
    glm::vec2 canvas_{1.0f};
    uint64_t listSignature_ = 0;  // of the list whose triangles are on the GPU; 0: none
    std::vector<Piece> pieces_;   // of commands that show anything, in drawing order
    GLuint passIndices_ = 0;      // the triangles of one DrawPrepared
    std::vector<uint32_t> pass_;
    std::vector<UIBatch> passBatches_;
};

}  // namespace engine
