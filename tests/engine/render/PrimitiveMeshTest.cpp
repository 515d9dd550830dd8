#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

namespace engine {
namespace {

constexpr Primitive kAll[] = {Primitive::Box,  Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder,
                              Primitive::Cone, Primitive::Plane,  Primitive::Quad};

// Every primitive: inside its stated extents, unit normals, and every triangle wound the same way
// round its normals (the renderer culls back faces by that winding).
TEST(PrimitiveMeshTest, FitsItsBoundsWithConsistentWinding) {
    for (int d = 0; d < kMeshDetails; ++d)
        for (Primitive p : kAll) {
            SCOPED_TRACE(std::string(PrimitiveName(p)) + " at detail " + std::to_string(d));
            const auto detail = static_cast<MeshDetail>(d);
            const MeshData& mesh = PrimitiveMeshes::Get(p, detail);
            ASSERT_GT(mesh.TriangleCount(), 0u);
            ASSERT_EQ(mesh.indices.size() % 3, 0u);
            EXPECT_LE(mesh.TriangleCount(), 300u) << "primitives stay low-poly for the software rasteriser";
            glm::vec3 lo(1e9f), hi(-1e9f);
            for (const MeshVertex& v : mesh.vertices) {
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            for (int a = 0; a < 3; ++a) {
                // Coarser polygons stay inside the full one's bounds, which culling relies on.
                const MeshData& full = PrimitiveMeshes::Get(p);
                EXPECT_LE(hi[a], full.halfExtents[a] + 1e-4f);
                EXPECT_GE(lo[a], -full.halfExtents[a] - 1e-4f);
                if (detail == MeshDetail::Full) {
                    EXPECT_NEAR(hi[a], mesh.halfExtents[a], 1e-4f);
                    EXPECT_NEAR(lo[a], -mesh.halfExtents[a], 1e-4f);
                }
                EXPECT_LE(mesh.halfExtents[a], 0.5f + 1e-6f);
            }
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const MeshVertex& a = mesh.vertices[mesh.indices[i]];
                const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
                const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
                const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
                ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
            }
        }
}

// Smaller on screen, fewer triangles; boxes stay boxes.
TEST(PrimitiveMeshTest, DetailFallsWithSizeOnScreen) {
    EXPECT_EQ(PrimitiveMeshes::DetailFor(40.0f), MeshDetail::Full);
    EXPECT_EQ(PrimitiveMeshes::DetailFor(15.0f), MeshDetail::High);
    EXPECT_EQ(PrimitiveMeshes::DetailFor(7.0f), MeshDetail::Medium);
    EXPECT_EQ(PrimitiveMeshes::DetailFor(2.0f), MeshDetail::Low);
    for (Primitive p : {Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder, Primitive::Cone}) {
        SCOPED_TRACE(PrimitiveName(p));
        const size_t full = PrimitiveMeshes::Get(p).TriangleCount();
        const size_t high = PrimitiveMeshes::Get(p, MeshDetail::High).TriangleCount();
        const size_t medium = PrimitiveMeshes::Get(p, MeshDetail::Medium).TriangleCount();
        const size_t low = PrimitiveMeshes::Get(p, MeshDetail::Low).TriangleCount();
        EXPECT_LT(high, full);
        EXPECT_LE(medium * 2, full);
        EXPECT_LT(low, medium);
    }
    EXPECT_EQ(PrimitiveMeshes::Get(Primitive::Box, MeshDetail::Low).TriangleCount(), 12u);
}

TEST(PrimitiveMeshTest, ClosedShapesPointOutwards) {
    for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder}) {
        SCOPED_TRACE(PrimitiveName(p));
        const MeshData& mesh = PrimitiveMeshes::Get(p);
        EXPECT_FALSE(mesh.doubleSided);
        for (const MeshVertex& v : mesh.vertices) EXPECT_GE(glm::dot(v.position, v.normal), 0.0f);
    }
    EXPECT_EQ(PrimitiveMeshes::Get(Primitive::Quad).vertices[0].normal, glm::vec3(0, 0, -1));
    EXPECT_EQ(PrimitiveMeshes::Get(Primitive::Plane).vertices[0].normal, glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace engine
