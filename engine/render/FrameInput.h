#pragma once
// Everything the GL draw of one frame reads, gathered on the game's thread without GL: the scene
// snapshot, the cameras' parameters in draw order (with the subtree of each render-group camera
// whose picture is shown), the render textures released since the last frame, the real time, the
// UI's triangles when they changed and the page pixels that changed since the last hand-over.
// Nothing in it points back into the scene, the sprite library or the glyph atlas, so the draw
// can run on another thread while the game makes the next frame. The vectors keep their memory
// from frame to frame: two inputs taking turns allocate nothing once the game has settled.
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DirtyTiles.h"
#include "engine/render/SceneSnapshot.h"
#include "engine/render/UIGeometry.h"

namespace engine {

// What one command of the UI list covers on the target and a signature of how it looks.
struct UIPiece {
    PixelRect bounds;
    uint64_t signature = 0;
    uint32_t texture = 0;  // the render texture it shows, or 0
    // A plain unturned rectangle of one colour: `signature` leaves its place out, which `flat`
    // (x0, y0, x1, y1 in pixels, clipped) holds.
    bool isFlat = false;
    float flat[4] = {0, 0, 0, 0};
    uint32_t firstIndex = 0, endIndex = 0;  // its triangles
    // Pixels it paints wholly opaque (empty when unsure): nothing drawn before it shows there.
    PixelRect cover;
};

// Rows of one page to copy into a layer of the page array: glyph coverage (one byte a pixel)
// or sprite RGBA as the library holds it (straight alpha).
struct UIPageRows {
    size_t layer = 0;
    UIPageLayer::Kind kind = UIPageLayer::Kind::Glyphs;
    int rowBegin = 0, rowEnd = 0;
    size_t offset = 0;  // into UIFrame::pixels
};

// A whole sprite page too big for the array, by its version.
struct UIBigSprite {
    uint32_t page = 0;
    int width = 0, height = 0;
    size_t offset = 0, size = 0;  // into UIFrame::pixels
};

struct UIFrame {
    // The triangles changed: canvas, vertices, indices, batches and pieces below are new.
    bool changed = false;
    glm::vec2 canvas{1.0f};
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UIBatch> batches;
    std::vector<UIPiece> pieces;  // of commands that show anything, in drawing order
    // The page array is made anew with `layerCount` layers; the rows below then refill every
    // layer in use.
    bool newArray = false;
    size_t layerCount = 0;
    std::vector<UIPageRows> rows;
    std::vector<UIBigSprite> bigSprites;
    std::vector<uint8_t> pixels;
};

// A camera in draw order, with what the gather knew of it.
struct FrameCamera {
    CameraView view;
    bool shown = false;  // a render-texture camera whose picture the UI shows
    int subtree = -1;    // index into FrameInput::subtrees, or -1: the whole scene
};

struct FrameInput {
    std::vector<uint32_t> released;  // render textures to free
    double time = 0.0;
    SceneSnapshot scene;
    std::vector<FrameCamera> cameras;
    std::vector<SceneSnapshot> subtrees;  // the first `subtreeCount` hold this frame's
    size_t subtreeCount = 0;
    UIFrame ui;
    std::vector<uint32_t> spriteVersions;  // of every sprite page
};

}  // namespace engine
