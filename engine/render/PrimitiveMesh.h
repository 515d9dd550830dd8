#pragma once
// The triangle meshes of the procedural primitives, built once on the CPU and shared by every
// renderer. All fit the unit cube around the origin: box 1 x 1 x 1; sphere of diameter 1;
// cylinder and cone of diameter 1 and height 1 along y (the cone's tip up); capsule 0.5 wide and
// 1 tall along y; plane 1 x 1 in x/z facing +y; quad 1 x 1 in x/y facing -z (towards a camera
// that looks along +z). Round primitives come in five levels of detail, so that a part a few
// pixels across is not drawn with the triangles of one that fills a preview.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/MeshPart.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // triangles; cross(b - a, c - a) points outwards
    bool doubleSided = false;       // open surfaces (plane, quad) are seen from both sides
    glm::vec3 halfExtents{0.5f};

    size_t TriangleCount() const { return indices.size() / 3; }
};

// Full detail (16 segments around the axis) for parts drawn large; 12, 8, 6 and 4 segments, with
// fewer rings along the axis, for smaller ones. Boxes, planes and quads are the same at every level.
enum class MeshDetail { Full, High, Medium, Low, Tiny };
inline constexpr int kMeshDetails = 5;

class PrimitiveMeshes {
public:
    static constexpr int kSegments = 16;  // around the y axis, at full detail

    // The mesh of a primitive, built on first use.
    static const MeshData& Get(Primitive primitive, MeshDetail detail = MeshDetail::Full);
    // The level that draws a part whose curved outline has `pixelRadius` on screen (see
    // CurveRadius) with the silhouette off by at most a pixel.
    static MeshDetail DetailFor(float pixelRadius);
    // The largest radius of the curves a primitive's polygons stand in for, in world units, for a
    // part whose world matrix has the columns `x`, `y`, `z` (rotation x scale): a thin limb is as
    // coarse as its girth allows, not its length. 0 for boxes, planes and quads, which are exact
    // at every level.
    static float CurveRadius(Primitive primitive, const glm::vec3& x, const glm::vec3& y, const glm::vec3& z);
    // The level for a part looked at closely (a preview), by the largest half-size of its world
    // bounding box, `model` its world matrix and `pixelsPerUnit` the scale on screen at its depth,
    // with the silhouette within 0.75 pixel of that size's curve: a limb keeps the triangles of its
    // length and nothing is drawn coarser than Low.
    static MeshDetail CloseDetailFor(Primitive primitive, const glm::mat4& model, float pixelsPerUnit);
};

}  // namespace engine
