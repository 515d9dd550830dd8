#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Segments around the axis and rings per half of a rounded shape, by detail level.
struct Resolution {
    int segments;
    int ringsPerHalf;
};
constexpr std::array<Resolution, kMeshDetails> kResolutions{
    {{PrimitiveMeshes::kSegments, 4}, {12, 3}, {8, 2}, {6, 2}, {4, 1}}};

class Builder {
public:
    explicit Builder(int segments = PrimitiveMeshes::kSegments) : S(segments) {}
    MeshData mesh;
    const int S;  // segments around the y axis

    uint16_t Vertex(const glm::vec3& p, const glm::vec3& n) {
        mesh.vertices.push_back({p, glm::normalize(n)});
        return static_cast<uint16_t>(mesh.vertices.size() - 1);
    }
    // Adds a triangle wound so that cross(b - a, c - a) points along its vertices' normals,
    // whatever order the caller names them in; drops triangles with no area (sphere poles).
    void Triangle(uint16_t a, uint16_t b, uint16_t c) {
        const MeshVertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
        const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        if (glm::dot(face, face) < 1e-12f) return;
        if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    void Quad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat disc at height y facing `up` (+1) or down (-1): a fan from one rim point, as flat
    // as one about a centre and two triangles and a vertex cheaper.
    void Disc(float y, float radius, float facing) {
        const glm::vec3 n(0, facing, 0);
        const auto first = static_cast<uint16_t>(mesh.vertices.size());
        for (int j = 0; j < S; ++j) {
            const float phi = 2.0f * kPi * static_cast<float>(j) / S;
            Vertex({radius * std::cos(phi), y, radius * std::sin(phi)}, n);
        }
        for (int j = 1; j + 1 < S; ++j)
            Triangle(first, static_cast<uint16_t>(first + j), static_cast<uint16_t>(first + j + 1));
    }
    // Rings of (radius, y, normal y-tilt) joined into bands around the y axis. The vertex work
    // is paid per vertex: the seam shares the ring's first vertices, and a pole whose normal points
    // along the axis is one vertex (a cone's tip keeps one per side, for its slope).
    struct Ring {
        float radius, y, ny, nr;  // position and the normal's vertical / radial parts
    };
    void Rings(const std::vector<Ring>& rings) {
        std::vector<uint16_t> start;
        std::vector<bool> pole;
        for (const Ring& r : rings) {
            start.push_back(static_cast<uint16_t>(mesh.vertices.size()));
            pole.push_back(std::abs(r.radius) < 1e-6f && std::abs(r.nr) < 1e-6f);
            for (int j = 0; j < (pole.back() ? 1 : S); ++j) {
                const float phi = 2.0f * kPi * static_cast<float>(j) / S;
                const float c = std::cos(phi), s = std::sin(phi);
                glm::vec3 n(r.nr * c, r.ny, r.nr * s);
                if (glm::dot(n, n) < 1e-12f) n = {0, r.ny >= 0 ? 1.0f : -1.0f, 0};
                Vertex({r.radius * c, r.y, r.radius * s}, n);
            }
        }
        const auto at = [&](size_t ring, int j) {
            return static_cast<uint16_t>(start[ring] + (pole[ring] ? 0 : j % S));
        };
        for (size_t i = 0; i + 1 < rings.size(); ++i)
            for (int j = 0; j < S; ++j) Quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
    }
};

MeshData Box() {
    Builder b;
    struct Face {
        glm::vec3 n, u, v;
    };
    const std::array<Face, 6> faces{{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    }};
    for (const Face& f : faces) {
        const glm::vec3 c = f.n * 0.5f;
        const uint16_t v0 = b.Vertex(c + (-f.u - f.v) * 0.5f, f.n);
        const uint16_t v1 = b.Vertex(c + (f.u - f.v) * 0.5f, f.n);
        const uint16_t v2 = b.Vertex(c + (f.u + f.v) * 0.5f, f.n);
        const uint16_t v3 = b.Vertex(c + (-f.u + f.v) * 0.5f, f.n);
        b.Quad(v0, v1, v2, v3);
    }
    return b.mesh;
}

// A hemisphere-capped shape: rings from the top pole to the bottom pole, split at the equator by
// a straight section of `middle` height (0 gives a sphere).
MeshData Rounded(float radius, float middle, int segments, int ringsPerHalf) {
    Builder b(segments);
    std::vector<Builder::Ring> rings;
    for (int i = 0; i <= ringsPerHalf; ++i) {
        const float theta = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(ringsPerHalf);
        rings.push_back(
            {radius * std::sin(theta), middle * 0.5f + radius * std::cos(theta), std::cos(theta), std::sin(theta)});
    }
    for (int i = middle > 0.0f ? 0 : 1; i <= ringsPerHalf; ++i) {
        const float theta = 0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(ringsPerHalf);
        rings.push_back(
            {radius * std::sin(theta), -middle * 0.5f + radius * std::cos(theta), std::cos(theta), std::sin(theta)});
    }
    b.Rings(rings);
    b.mesh.halfExtents = {radius, middle * 0.5f + radius, radius};
    return b.mesh;
}

MeshData Cylinder(int segments) {
    Builder b(segments);
    b.Rings({{0.5f, 0.5f, 0.0f, 1.0f}, {0.5f, -0.5f, 0.0f, 1.0f}});
    b.Disc(0.5f, 0.5f, 1.0f);
    b.Disc(-0.5f, 0.5f, -1.0f);
    return b.mesh;
}

MeshData Cone(int segments) {
    Builder b(segments);
    // The side's normal leans up by the slope (radius 0.5 over height 1).
    const glm::vec3 slope = glm::normalize(glm::vec3(1.0f, 0.5f, 0.0f));
    b.Rings({{0.0f, 0.5f, slope.y, slope.x}, {0.5f, -0.5f, slope.y, slope.x}});
    b.Disc(-0.5f, 0.5f, -1.0f);
    return b.mesh;
}

MeshData Flat(bool plane) {
    Builder b;
    const glm::vec3 n = plane ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1);
    const glm::vec3 u = plane ? glm::vec3(1, 0, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 v = plane ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const uint16_t v0 = b.Vertex((-u - v) * 0.5f, n), v1 = b.Vertex((u - v) * 0.5f, n);
    const uint16_t v2 = b.Vertex((u + v) * 0.5f, n), v3 = b.Vertex((-u + v) * 0.5f, n);
    b.Quad(v0, v1, v2, v3);
    b.mesh.doubleSided = true;
    b.mesh.halfExtents = plane ? glm::vec3(0.5f, 0.0f, 0.5f) : glm::vec3(0.5f, 0.5f, 0.0f);
    return b.mesh;
}

MeshData Build(Primitive p, const Resolution& r) {
    switch (p) {
        case Primitive::Box: return Box();
        case Primitive::Sphere: return Rounded(0.5f, 0.0f, r.segments, r.ringsPerHalf);
        case Primitive::Capsule: return Rounded(0.25f, 0.5f, r.segments, r.ringsPerHalf);
        case Primitive::Cylinder: return Cylinder(r.segments);
        case Primitive::Cone: return Cone(r.segments);
        case Primitive::Plane: return Flat(true);
        case Primitive::Quad: return Flat(false);
    }
    return Box();
}

}  // namespace

const MeshData& PrimitiveMeshes::Get(Primitive primitive, MeshDetail detail) {
    static const std::array<std::array<MeshData, 7>, kMeshDetails> meshes = [] {
        std::array<std::array<MeshData, 7>, kMeshDetails> all;
        for (size_t d = 0; d < all.size(); ++d)
            for (int i = 0; i < 7; ++i)
                all[d][static_cast<size_t>(i)] = Build(static_cast<Primitive>(i), kResolutions[d]);
        return all;
    }();
    return meshes[static_cast<size_t>(detail)][static_cast<size_t>(primitive)];
}

MeshDetail PrimitiveMeshes::DetailFor(float pixelRadius) {
    // A polygon of n sides misses its circle by r (1 - cos(pi / n)): that stays within a pixel,
    // about the jag of an edge without smoothing, at 12 sides up to a radius of 29 pixels, at 8 up
    // to 13, at 6 up to 7.4, at 4 up to 3.4.
    if (pixelRadius >= 29.0f) return MeshDetail::Full;
    if (pixelRadius >= 13.0f) return MeshDetail::High;
    if (pixelRadius >= 7.4f) return MeshDetail::Medium;
    if (pixelRadius >= 3.4f) return MeshDetail::Low;
    return MeshDetail::Tiny;
}

MeshDetail PrimitiveMeshes::CloseDetailFor(Primitive primitive, const glm::mat4& model, float pixelsPerUnit) {
    const glm::vec3 h = Get(primitive).halfExtents;
    glm::vec3 extent(0.0f);
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(model[axis])) * h[axis];
    const float size = std::max(extent.x, std::max(extent.y, extent.z)) * pixelsPerUnit;
    // Within 0.75 pixel of the curve at 12 sides up to 22 pixels, at 8 up to 10, at 6 beyond.
    if (size >= 22.0f) return MeshDetail::Full;
    if (size >= 10.0f) return MeshDetail::High;
    if (size >= 5.5f) return MeshDetail::Medium;
    return MeshDetail::Low;
}

float PrimitiveMeshes::CurveRadius(Primitive primitive, const glm::vec3& x, const glm::vec3& y, const glm::vec3& z) {
    const float girth = std::max(glm::length(x), glm::length(z));
    switch (primitive) {
        // The rings around y are circles of the mesh's radius; a sphere's and a capsule's profile
        // along y curves as well, by the radius stretched with y.
        case Primitive::Sphere: return 0.5f * std::max(girth, glm::length(y));
        case Primitive::Capsule: return 0.25f * std::max(girth, glm::length(y));
        case Primitive::Cylinder:
        case Primitive::Cone: return 0.5f * girth;
        case Primitive::Box:
        case Primitive::Plane:
        case Primitive::Quad: return 0.0f;
    }
    return 0.0f;
}

}  // namespace engine
