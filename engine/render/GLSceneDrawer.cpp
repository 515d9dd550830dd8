#include "engine/render/GLSceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Lighting per vertex: the primitives are low-poly and the software rasteriser pays per pixel.
// The software rasteriser also pays a fixed price per instance of an instanced draw, which for
// parts of a few dozen triangles is most of their cost: a mesh's buffers hold kPartsPerDraw
// copies of it instead, each vertex knowing its copy, and one plain draw of n copies draws n
// parts, each reading its matrix and colours from the uniform block.
const char* kMeshVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aCopy;
layout(std140) uniform Parts {
    vec4 uParts[kPartsPerDraw * 10];  // per part: model (4), normal matrix (3), colour, flash, params
};
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 vColor;
void main() {
    int b = int(aCopy) * 10;
    vec4 world = mat4(uParts[b], uParts[b + 1], uParts[b + 2], uParts[b + 3]) * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    vec3 n = normalize(mat3(uParts[b + 4].xyz, uParts[b + 5].xyz, uParts[b + 6].xyz) * aNormal);
    vec4 color = uParts[b + 7];
    vec4 flash = uParts[b + 8];
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 lit = color.rgb * (ambient + uLightColor * max(dot(n, -uLightDir), 0.0));
    vec3 c = mix(color.rgb, lit, uParts[b + 9].x);
    float rim = 1.0 - max(dot(n, normalize(uEye - world.xyz)), 0.0);
    c = mix(c, flash.rgb, flash.a * (0.45 + 0.55 * rim * rim));
    vColor = vec4(c, color.a);
}
)";

const char* kMeshFS = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

const char* kBlobVS = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iBlob;
layout(location = 2) in vec2 iRadius;
uniform mat4 uViewProj;
out vec2 vUv;
out float vStrength;
void main() {
    vec3 world = vec3(iBlob.x + aCorner.x * iRadius.x, iBlob.y + 0.01, iBlob.z + aCorner.y * iRadius.y);
    gl_Position = uViewProj * vec4(world, 1.0);
    vUv = aCorner;
    vStrength = iBlob.w;
}
)";

const char* kBlobFS = R"(
in vec2 vUv;
in float vStrength;
out vec4 oColor;
void main() {
    float r2 = dot(vUv, vUv);
    oColor = vec4(0.0, 0.0, 0.0, vStrength * 0.32 * (1.0 - smoothstep(0.2, 1.0, r2)));
}
)";

constexpr int kVec4sPerPart = sizeof(MeshInstance) / sizeof(glm::vec4);
static_assert(kVec4sPerPart == 10, "the mesh shader reads ten vec4 per part");

// A vertex of a mesh's batch buffer: the mesh's vertex in one of its copies.
struct CopyVertex {
    glm::vec3 position;
    glm::vec3 normal;
    float copy;
};

}  // namespace

GLSceneDrawer::~GLSceneDrawer() {
    for (MeshBuffers& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &blobVao_);
    glDeleteBuffers(1, &blobCorners_);
    glDeleteBuffers(1, &blobInstances_);
}

bool GLSceneDrawer::Init(const std::string& preamble, std::string* error) {
    const std::string meshPreamble = preamble + "#define kPartsPerDraw " + std::to_string(kPartsPerDraw) + "\n";
    if (!meshProgram_.Build(meshPreamble, kMeshVS, kMeshFS, "mesh", error)) return false;
    if (!blobProgram_.Build(preamble, kBlobVS, kBlobFS, "shadow blob", error)) return false;
    glUniformBlockBinding(meshProgram_.Id(), glGetUniformBlockIndex(meshProgram_.Id(), "Parts"), 0);
    GLint align = 0;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &align);
    uniformAlign_ = std::max<size_t>(static_cast<size_t>(align), 1);
    glGenBuffers(1, &instanceBuffer_);
    std::vector<CopyVertex> vertices;
    std::vector<uint16_t> indices;
    for (int p = 0; p < static_cast<int>(meshes_.size()); ++p) {
        const MeshData& data = PrimitiveMeshes::Get(static_cast<Primitive>(p % 7), static_cast<MeshDetail>(p / 7));
        MeshBuffers& m = meshes_[static_cast<size_t>(p)];
        // 16-bit indices reach 65536 vertices: the largest meshes have fewer copies.
        m.copies = std::min(kPartsPerDraw, static_cast<int>(65536 / data.vertices.size()));
        vertices.clear();
        indices.clear();
        for (int c = 0; c < m.copies; ++c) {
            const auto base = static_cast<uint16_t>(vertices.size());
            for (const MeshVertex& v : data.vertices) vertices.push_back({v.position, v.normal, static_cast<float>(c)});
            for (uint16_t i : data.indices) indices.push_back(static_cast<uint16_t>(base + i));
        }
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vertices);
        glGenBuffers(1, &m.indices);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CopyVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CopyVertex),
                              reinterpret_cast<void*>(offsetof(CopyVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(CopyVertex),
                              reinterpret_cast<void*>(offsetof(CopyVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(CopyVertex),
                              reinterpret_cast<void*>(offsetof(CopyVertex, copy)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<GLsizei>(data.indices.size());
        m.doubleSided = data.doubleSided;
    }
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &blobVao_);
    glGenBuffers(1, &blobCorners_);
    glGenBuffers(1, &blobInstances_);
    glBindVertexArray(blobVao_);
    glBindBuffer(GL_ARRAY_BUFFER, blobCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, blobInstances_);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowBlob),
                          reinterpret_cast<void*>(offsetof(ShadowBlob, centerStrength)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ShadowBlob),
                          reinterpret_cast<void*>(offsetof(ShadowBlob, radius)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return true;
}

void GLSceneDrawer::Batch(int mesh, const Pick* picks, size_t count) {
    const int copies = meshes_[static_cast<size_t>(mesh)].copies;
    for (size_t done = 0; done < count;) {
        // Each draw's parts start where the uniform block may be bound.
        while (instances_.size() * sizeof(MeshInstance) % uniformAlign_ != 0) instances_.emplace_back();
        const size_t n = std::min(count - done, static_cast<size_t>(copies));
        batches_.push_back({mesh, instances_.size(), n});
        for (size_t k = 0; k < n; ++k) instances_.push_back(picks[done + k].item->gpu);
        done += n;
    }
}

void GLSceneDrawer::DrawInstances(int mesh, size_t first, size_t count, RenderStats& stats) {
    const MeshBuffers& m = meshes_[static_cast<size_t>(mesh)];
    glBindVertexArray(m.vao);
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, instanceBuffer_, static_cast<GLintptr>(first * sizeof(MeshInstance)),
                      static_cast<GLsizeiptr>(count * sizeof(MeshInstance)));
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, m.indexCount * static_cast<GLsizei>(count), GL_UNSIGNED_SHORT, nullptr);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(count) * m.indexCount / 3;
}

void GLSceneDrawer::DrawBlobs(const std::vector<ShadowBlob>& blobs, const glm::mat4& viewProj, RenderStats& stats) {
    if (blobs.empty()) return;
    blobProgram_.Use();
    glUniformMatrix4fv(blobProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(blobVao_);
    glBindBuffer(GL_ARRAY_BUFFER, blobInstances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(blobs.size() * sizeof(ShadowBlob)), blobs.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(blobs.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(blobs.size()) * 2;
}

glm::mat4 GLSceneDrawer::Projection(const Camera& camera, float aspect) {
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
}

void GLSceneDrawer::Draw(const SceneSnapshot& scene, const Camera& camera, float aspect, int pixelHeight,
                         RenderStats& stats, Parts parts, const PixelRect* within, Detail detail) {
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 projection = Projection(camera, aspect);
    const glm::mat4 viewProj = projection * view;
    const SphereBounds bounds(view, projection, camera.nearClip,
                              static_cast<int>(std::lround(aspect * static_cast<float>(pixelHeight))), pixelHeight);
    // Parts outside the pixels being drawn again are left where they are, in the kept picture.
    const auto inside = [&](const glm::vec3& center, float radius) {
        return !within || bounds.Of(center, radius).Meets(*within);
    };
    const glm::vec3 eye = camera.GetNode()->Position();
    const Frustum frustum(viewProj);
    // Pixels per unit of size at one unit in front of the camera.
    const float focal = 0.5f * static_cast<float>(pixelHeight) / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const auto pick = [&](const SceneItem& item) {
        const float depth = std::max((view * glm::vec4(item.center, 1.0f)).z, camera.nearClip);
        // Boxes, planes and quads have no curve (size 0): all of them share one draw.
        if (detail == Detail::Close && item.size > 0.0f)
            return Pick{
                &item, MeshIndex(item.mesh, PrimitiveMeshes::CloseDetailFor(item.mesh, item.gpu.model, focal / depth))};
        return Pick{&item, MeshIndex(item.mesh, PrimitiveMeshes::DetailFor(item.size * focal / depth))};
    };

    const uint32_t mask = camera.cullingMask;
    const auto seen = [mask](int layer) { return (Layers::Mask(layer) & mask) != 0; };
    opaque_.clear();
    transparent_.clear();
    blobs_.clear();
    const auto gather = [&](const std::vector<SceneItem>& items, const std::vector<ShadowBlob>& blobs) {
        for (const SceneItem& item : items) {
            if (!seen(item.layer)) continue;
            if (!frustum.MayContain(item.center, item.radius)) {
                ++stats.culled;
                continue;
            }
            if (!inside(item.center, item.radius)) continue;
            (item.transparent ? transparent_ : opaque_).push_back(pick(item));
        }
        for (const ShadowBlob& blob : blobs)
            if (seen(blob.layer) &&
                frustum.MayContain(glm::vec3(blob.centerStrength), std::max(blob.radius.x, blob.radius.y)) &&
                inside(glm::vec3(blob.centerStrength), blob.BoundRadius()))
                blobs_.push_back(blob);
    };
    if (parts != Parts::Moving) gather(scene.StaticItems(), scene.StaticBlobs());
    if (parts != Parts::Static) gather(scene.Items(), scene.Blobs());
    if (opaque_.empty() && transparent_.empty() && blobs_.empty()) return;

    // Opaque parts grouped by mesh, then transparent ones farthest first.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Pick& a, const Pick& b) { return a.mesh < b.mesh; });
    std::stable_sort(transparent_.begin(), transparent_.end(), [&view](const Pick& a, const Pick& b) {
        return (view * glm::vec4(a.item->center, 1.0f)).z > (view * glm::vec4(b.item->center, 1.0f)).z;
    });
    // Opaque parts grouped by mesh, transparent runs of one mesh in their order.
    instances_.clear();
    batches_.clear();
    const auto runs = [this](const std::vector<Pick>& picks) {
        for (size_t i = 0; i < picks.size();) {
            size_t j = i;
            while (j < picks.size() && picks[j].mesh == picks[i].mesh) ++j;
            Batch(picks[i].mesh, picks.data() + i, j - i);
            i = j;
        }
    };
    runs(opaque_);
    const size_t opaqueBatches = batches_.size();
    runs(transparent_);

    const SceneLight& light = scene.Lighting();
    meshProgram_.Use();
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(meshProgram_.Uniform("uEye"), 1, glm::value_ptr(eye));
    glUniform3fv(meshProgram_.Uniform("uLightDir"), 1, glm::value_ptr(light.direction));
    glUniform3fv(meshProgram_.Uniform("uLightColor"), 1, glm::value_ptr(light.color));
    glUniform3fv(meshProgram_.Uniform("uSky"), 1, glm::value_ptr(light.sky));
    glUniform3fv(meshProgram_.Uniform("uGround"), 1, glm::value_ptr(light.ground));
    glBindBuffer(GL_UNIFORM_BUFFER, instanceBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                 instances_.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (size_t b = 0; b < opaqueBatches; ++b)
        DrawInstances(batches_[b].mesh, batches_[b].first, batches_[b].count, stats);

    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBlobs(blobs_, viewProj, stats);

    if (!transparent_.empty()) {
        meshProgram_.Use();
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        for (size_t b = opaqueBatches; b < batches_.size(); ++b)
            DrawInstances(batches_[b].mesh, batches_[b].first, batches_[b].count, stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
