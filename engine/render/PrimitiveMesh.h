#pragma once
// The triangle meshes of the procedural primitives, built once on the CPU and shared by every
// renderer. All fit the unit cube around the origin: box 1 x 1 x 1; sphere of diameter 1;
// cylinder and cone of diameter 1 and height 1 along y (the cone's tip up); capsule 0.5 wide and
// 1 tall along y; plane 1 x 1 in x/z facing +y; quad 1 x 1 in x/y facing -z (towards a camera
// that looks along +z). Round primitives come in three levels of detail, so that a part a few
// pixels across is not drawn with the triangles of one that fills a preview.
#include <cstdint>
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

// Full detail (16 segments around the axis) for parts drawn large; 12, 8 and 6 segments, with
// fewer rings along the axis, for smaller ones. Boxes, planes and quads are the same at every level.
enum class MeshDetail { Full, High, Medium, Low };
inline constexpr int kMeshDetails = 4;

class PrimitiveMeshes {
public:
    static constexpr int kSegments = 16;  // around the y axis, at full detail

    // The mesh of a primitive, built on first use.
    static const MeshData& Get(Primitive primitive, MeshDetail detail = MeshDetail::Full);
    // The level that draws a part of `pixelRadius` (its largest half-size on screen) with the
    // silhouette off by under a pixel.
    static MeshDetail DetailFor(float pixelRadius);
};

}  // namespace engine
