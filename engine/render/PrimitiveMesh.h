#pragma once
// The triangle meshes of the procedural primitives, built once on the CPU and shared by every
// renderer. All fit the unit cube around the origin: box 1 x 1 x 1; sphere of diameter 1;
// cylinder and cone of diameter 1 and height 1 along y (the cone's tip up); capsule 0.5 wide and
// 1 tall along y; plane 1 x 1 in x/z facing +y; quad 1 x 1 in x/y facing -z (towards a camera
// that looks along +z).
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

class PrimitiveMeshes {
public:
    static constexpr int kSegments = 16;  // around the y axis

    // The mesh of a primitive, built on first use.
    static const MeshData& Get(Primitive primitive);
};

}  // namespace engine
