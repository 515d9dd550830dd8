#pragma once
// Where on the target a bounding sphere can show: the pixel rectangle that holds its whole
// perspective image, a little generous, never too small. The screen's change tracking and the
// passes that draw only a rectangle of the screen both use it, so they agree on what touches what.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/DirtyTiles.h"

namespace engine {

class SphereBounds {
public:
    // `view` and `projection` of a camera whose near plane is at `nearClip`; a target of
    // width x height pixels.
    SphereBounds(const glm::mat4& view, const glm::mat4& projection, float nearClip, int width, int height);
    // The pixels a sphere about world point `center` can touch (the whole target when it
    // reaches the camera's near plane).
    PixelRect Of(const glm::vec3& center, float radius) const;

private:
    glm::mat4 view_, projection_;
    float near_;
    int width_, height_;
};

// One screen camera's SphereBounds of a snapshot's parts and blobs this frame, list by list and
// index by index. The change tracking measures them once and every pass that draws only a
// rectangle of the screen (or leaves out what opaque UI hides) reads them again instead of
// projecting each part once more. Entries of what the camera leaves out (another layer, outside
// its view) are empty and never read; a list left empty was not measured.
struct PartRects {
    int width = 0, height = 0;  // of the target they were measured on
    std::vector<PixelRect> items, blobs, staticItems, staticBlobs;
};

}  // namespace engine
