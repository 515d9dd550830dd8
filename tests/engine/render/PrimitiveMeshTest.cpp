#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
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
    // The silhouette stays within a pixel of the true curve at each step's smallest radius.
    const struct {
        float pixelRadius;
        MeshDetail detail;
    } cases[] = {
        {400.0f, MeshDetail::Full},  {29.0f, MeshDetail::Full},  {28.9f, MeshDetail::High}, {13.0f, MeshDetail::High},
        {12.9f, MeshDetail::Medium}, {7.4f, MeshDetail::Medium}, {7.3f, MeshDetail::Low},   {3.4f, MeshDetail::Low},
        {3.3f, MeshDetail::Tiny},    {0.0f, MeshDetail::Tiny},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrimitiveMeshes::DetailFor(c.pixelRadius), c.detail) << "radius " << c.pixelRadius;
    const int sides[kMeshDetails] = {16, 12, 8, 6, 4};
    const float upTo[kMeshDetails] = {1e9f, 29.0f, 13.0f, 7.4f, 3.4f};
    for (int d = 1; d < kMeshDetails; ++d)
        EXPECT_LT(upTo[d] * (1.0f - std::cos(3.14159265f / static_cast<float>(sides[d]))), 1.0f) << "level " << d;

    for (Primitive p : {Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder, Primitive::Cone}) {
        SCOPED_TRACE(PrimitiveName(p));
        for (int d = 1; d < kMeshDetails; ++d) {
            const size_t finer = PrimitiveMeshes::Get(p, static_cast<MeshDetail>(d - 1)).TriangleCount();
            EXPECT_LT(PrimitiveMeshes::Get(p, static_cast<MeshDetail>(d)).TriangleCount(), finer) << "level " << d;
        }
        EXPECT_LE(PrimitiveMeshes::Get(p, MeshDetail::Medium).TriangleCount() * 2,
                  PrimitiveMeshes::Get(p).TriangleCount());
    }
    for (int d = 0; d < kMeshDetails; ++d)
        EXPECT_EQ(PrimitiveMeshes::Get(Primitive::Box, static_cast<MeshDetail>(d)).TriangleCount(), 12u);
}

// The curve that decides the level is the girth of a part, not its length: a long thin limb is
// as coarse as a small ball, a squashed sphere as fine as its widest way.
TEST(PrimitiveMeshTest, CurveRadiusIsTheGirth) {
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const struct {
        const char* what;
        Primitive mesh;
        glm::vec3 x, y, z;  // the world matrix's columns
        float radius;
    } cases[] = {
        {"unit sphere", Primitive::Sphere, x, y, z, 0.5f},
        {"sphere squashed in y", Primitive::Sphere, 2.0f * x, 0.5f * y, 2.0f * z, 1.0f},
        {"sphere stretched in y", Primitive::Sphere, x, 3.0f * y, z, 1.5f},
        {"thin long cylinder", Primitive::Cylinder, 0.1f * x, 4.0f * y, 0.1f * z, 0.05f},
        {"cylinder lying along x (rotated)", Primitive::Cylinder, 0.2f * y, 4.0f * x, 0.2f * z, 0.1f},
        {"flat cone", Primitive::Cone, 3.0f * x, 0.2f * y, 1.0f * z, 1.5f},
        {"limb capsule: its caps stretch with its length", Primitive::Capsule, 0.09f * x, 0.26f * y, 0.09f * z, 0.065f},
        {"fat capsule", Primitive::Capsule, 2.0f * x, 1.0f * y, 2.0f * z, 0.5f},
        {"box", Primitive::Box, 5.0f * x, 5.0f * y, 5.0f * z, 0.0f},
        {"plane", Primitive::Plane, 5.0f * x, y, 5.0f * z, 0.0f},
        {"quad", Primitive::Quad, 5.0f * x, 5.0f * y, z, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PrimitiveMeshes::CurveRadius(c.mesh, c.x, c.y, c.z), c.radius, 1e-5f) << c.what;
}

// A preview is looked at closely: its parts keep the level of their whole size, never Tiny.
TEST(PrimitiveMeshTest, CloseDetailGoesByTheWholeSize) {
    glm::mat4 limb(1.0f);
    limb[0] = glm::vec4(0.09f, 0, 0, 0);
    limb[1] = glm::vec4(0, 0.26f, 0, 0);
    limb[2] = glm::vec4(0, 0, 0.09f, 0);
    // Half its length (0.13) at 200 pixels a unit is 26 pixels: full detail, though its girth
    // (0.065 x 200 = 13 pixels) alone would draw it at High.
    EXPECT_EQ(PrimitiveMeshes::CloseDetailFor(Primitive::Capsule, limb, 200.0f), MeshDetail::Full);
    EXPECT_EQ(PrimitiveMeshes::DetailFor(PrimitiveMeshes::CurveRadius(Primitive::Capsule, limb[0], limb[1], limb[2]) *
                                         200.0f),
              MeshDetail::High);
    EXPECT_EQ(PrimitiveMeshes::CloseDetailFor(Primitive::Capsule, limb, 50.0f), MeshDetail::Medium);
    EXPECT_EQ(PrimitiveMeshes::CloseDetailFor(Primitive::Sphere, glm::mat4(0.01f), 50.0f), MeshDetail::Low);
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
