#pragma once
// The game-thread half of drawing the UI: turns the frame's draw list into triangles (text laid
// out and rasterised into the glyph atlas here, where the fonts live) and says which page rows
// the GPU has not seen yet, copying them into the frame input. A list equal to the last one
// makes nothing new. Needs no GL; the GL UI drawer takes what it writes.
#include <cstdint>
#include <vector>

#include "engine/render/FrameInput.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/UIGeometry.h"

namespace engine {

class UIDrawList;
struct UIDrawCmd;

// Everything of a command that decides its pixels, hashed.
uint64_t CommandSignature(const UIDrawCmd& cmd);

class UIFrameBuilder {
public:
    UIFrameBuilder() : geometry_(glyphs_) {}
    UIFrameBuilder(const UIFrameBuilder&) = delete;
    UIFrameBuilder& operator=(const UIFrameBuilder&) = delete;

    // The UI of one frame for a target of width x height pixels.
    void Build(const UIDrawList& list, int width, int height, UIFrame& out);

private:
    void MeasurePieces(const UIDrawList& list, glm::vec2 scale, std::vector<UIPiece>& pieces) const;
    // The pixels a quad paints opaque (by their centres), cut to its clip (canvas units); empty when unsure.
    static PixelRect CoverOf(const UIQuadCmd& quad, const float clip[4], glm::vec2 scale);
    // The rows of every layer in use that changed since they were last handed over.
    void CopyPages(UIFrame& out);
    void CopyRows(UIFrame& out, size_t layer, UIPageLayer::Kind kind, const std::vector<uint8_t>& pixels,
                  size_t rowBytes, int rowBegin, int rowEnd);
    void CopyBigSprites(UIFrame& out);

    GlyphAtlas glyphs_;
    UIGeometry geometry_;
    uint64_t listSignature_ = 0;               // of the list whose triangles were last handed over; 0: none
    std::vector<uint64_t> commandSignatures_;  // this frame's, one a command of the list
    bool arrayMade_ = false;                   // the page array exists on the GPU side
    size_t layerCount_ = 0;
    std::vector<uint32_t> handedVersion_;  // per layer: sprite page version handed over (0: none)
    std::vector<uint32_t> bigVersions_;    // per sprite page outside the array (0: none)
};

}  // namespace engine
