/*
 * Turns a scene snapshot and a camera into instanced GL draws. Init builds two programs and
 * uploads every primitive at each level of detail; Draw then filters parts by layer, view and
 * pixel rectangle, picks a mesh for each survivor, sorts them and copies their instance data into
 * one shared buffer. Runs of equal mesh in that buffer go to DrawInstances, while ground blobs
 * have a program and buffers of their own. The working lists are members refilled by each Draw, so
 * passes run one after another. Init must have succeeded, with the context current, before the
 * first Draw.
 */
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
const char* kMeshVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iNormal0;
layout(location = 7) in vec4 iNormal1;
layout(location = 8) in vec4 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iFlash;
layout(location = 11) in vec4 iParams;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 vColor;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0);
    gl_Position = uViewProj * world;
    vec3 n = normalize(mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 lit = iColor.rgb * (ambient + uLightColor * max(dot(n, -uLightDir), 0.0));
    vec3 c = mix(iColor.rgb, lit, iParams.x);
    float rim = 1.0 - max(dot(n, normalize(uEye - world.xyz)), 0.0);
    c = mix(c, iFlash.rgb, iFlash.a * (0.45 + 0.55 * rim * rim));
    vColor = vec4(c, iColor.a);
}
)";

const char* kMeshFS = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// The quad is lifted 0.01 above the blob's own height so it does not lie in the same plane as the
// ground it darkens. The corner doubles as the texture coordinate, so the blob's edge is at length
// 1 whatever its radii.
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

// The fade works on the squared distance: full strength up to 0.2 (about 0.45 of the radius),
// nothing from 1.0 on. The quad's corners have a squared distance of 2 and so stay clear. A
// strength of 1 gives an alpha of 0.32 in the middle.
const char* kBlobFS = R"(
in vec2 vUv;
in float vStrength;
out vec4 oColor;
void main() {
    float r2 = dot(vUv, vUv);
    oColor = vec4(0.0, 0.0, 0.0, vStrength * 0.32 * (1.0 - smoothstep(0.2, 1.0, r2)));
}
)";

// Locations 0 and 1 are the mesh's own position and normal. The ten per-instance vec4s take 2 to
// 11: four for the model matrix, three for the normal matrix, then colour, flash and params. The
// order must match the layout in kMeshVS.
constexpr GLuint kInstanceFirstAttrib = 2;

}  // namespace

// Needs the context current. GL ignores the name 0, so a drawer whose Init stopped early is freed
// the same way.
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

// Stops at the first program that fails to build, before any buffer or vertex array is made.
bool GLSceneDrawer::Init(const std::string& preamble, std::string* error) {
    if (!meshProgram_.Build(preamble, kMeshVS, kMeshFS, "mesh", error)) return false;
    if (!blobProgram_.Build(preamble, kBlobVS, kBlobFS, "shadow blob", error)) return false;
    glGenBuffers(1, &instanceBuffer_);
    for (int p = 0; p < static_cast<int>(meshes_.size()); ++p) {
        // Undoes MeshIndex: slot 9 is primitive 9 % 7 = 2 at detail 9 / 7 = 1, and MeshIndex gives
        // 1 * 7 + 2 = 9 back. The two must change together.
        const MeshData& data = PrimitiveMeshes::Get(static_cast<Primitive>(p % 7), static_cast<MeshDetail>(p / 7));
        MeshBuffers& m = meshes_[static_cast<size_t>(p)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vertices);
        glGenBuffers(1, &m.indices);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        // The vertex array records this binding, so it has to happen while m.vao is bound;
        // DrawInstances then gets the indices by binding the vertex array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        // Only the enabling and the step of one per instance are fixed here. The pointers depend
        // on where a group starts in the instance buffer, so DrawInstances sets them before each
        // draw.
        for (GLuint a = kInstanceFirstAttrib; a < kInstanceFirstAttrib + 10; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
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
    // Every blob draw starts at the first blob, so these pointers can be set once. Refilling the
    // buffer later keeps its name, and the vertex array goes on reading from it.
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

// Expects Draw to have bound the mesh program, set the blend and depth state and filled
// instanceBuffer_. It leaves its vertex array bound and culling as this mesh needs it.
void GLSceneDrawer::DrawInstances(int mesh, size_t first, size_t count, RenderStats& stats) {
    const MeshBuffers& m = meshes_[static_cast<size_t>(mesh)];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // GLES 3.0 has no base instance: the instance attributes point at the group instead.
    const size_t base = first * sizeof(MeshInstance);
    // With first = 3 each offset is moved on by three whole MeshInstances, so the draw's instance
    // 0 reads the fourth one in the buffer.
    const auto at = [base](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    for (GLuint k = 0; k < 4; ++k)
        glVertexAttribPointer(kInstanceFirstAttrib + k, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              at(offsetof(MeshInstance, model) + k * sizeof(glm::vec4)));
    for (GLuint k = 0; k < 3; ++k)
        glVertexAttribPointer(kInstanceFirstAttrib + 4 + k, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              at(offsetof(MeshInstance, normal) + k * sizeof(glm::vec4)));
    glVertexAttribPointer(kInstanceFirstAttrib + 7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          at(offsetof(MeshInstance, color)));
    glVertexAttribPointer(kInstanceFirstAttrib + 8, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          at(offsetof(MeshInstance, flash)));
    glVertexAttribPointer(kInstanceFirstAttrib + 9, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          at(offsetof(MeshInstance, params)));
    // Set both ways for each draw, because the previous mesh or a blob pass may have left culling
    // in the other state.
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
    ++stats.drawCalls;
    // Four instances of a mesh with 36 indices add 4 * 36 / 3 = 48 triangles.
    stats.triangles += static_cast<int>(count) * m.indexCount / 3;
}

// Relies on the depth test and blend function Draw has set. When there are blobs it leaves
// blending on, depth writes off and culling off; Draw puts the first two back at its end.
void GLSceneDrawer::DrawBlobs(const std::vector<ShadowBlob>& blobs, const glm::mat4& viewProj, RenderStats& stats) {
    if (blobs.empty()) return;
    blobProgram_.Use();
    glUniformMatrix4fv(blobProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(blobVao_);
    glBindBuffer(GL_ARRAY_BUFFER, blobInstances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(blobs.size() * sizeof(ShadowBlob)), blobs.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    // Blobs are tested against the opaque parts' depth but write none, so overlapping blobs darken
    // each other's pixels instead of one cutting the other out.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the blobs towards the eye in the depth test. Far away or at a flat
    // angle the small lift in the shader can be less than the depth buffer resolves, and the blob
    // would flicker against the ground.
    glPolygonOffset(-1.0f, -4.0f);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(blobs.size()));
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(blobs.size()) * 2;
}

// Left-handed with depth from -1 to 1, as GL clips it. Points in front of the camera therefore
// have positive z in view space, which the detail choice and the transparent sort in Draw rely on.
// The field of view is vertical and in degrees.
glm::mat4 GLSceneDrawer::Projection(const CameraView& camera, float aspect) {
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
}

// The order of the passes matters: opaque parts lay down the depth that blobs and transparent
// parts are then only tested against. When it draws anything it returns with depth writes on and
// blending off.
void GLSceneDrawer::Draw(const SceneSnapshot& scene, const CameraView& camera, float aspect, int pixelHeight,
                         RenderStats& stats, Parts parts, const PixelRect* within, Detail detail,
                         const std::vector<PixelRect>* covers, const PartRects* rects) {
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 projection = Projection(camera, aspect);
    const glm::mat4 viewProj = projection * view;
    // The width is recovered from the shape: 16/9 at 720 pixels high gives 1280. Rounding keeps a
    // product just under the whole number from losing a pixel, which would also make the measured
    // rectangles below look like another target's.
    const int pixelWidth = static_cast<int>(std::lround(aspect * static_cast<float>(pixelHeight)));
    const SphereBounds bounds(view, projection, camera.nearClip, pixelWidth, pixelHeight);
    // An empty list hides nothing; as null it lets the test below accept parts without measuring
    // them.
    if (covers && covers->empty()) covers = nullptr;
    if (rects && (rects->width != pixelWidth || rects->height != pixelHeight)) rects = nullptr;
    // The rectangles measured for a list, when they were and it has not changed since.
    const auto measured = [rects](const std::vector<PixelRect> PartRects::*list, size_t size) {
        // Null makes the caller measure the sphere itself. A list that is used must be in the
        // snapshot's order, since entry i is taken for part i.
        return rects && (rects->*list).size() == size ? &(rects->*list) : nullptr;
    };
    // Parts outside the pixels being drawn again are left where they are, in the kept picture;
    // parts behind opaque UI are not seen at all.
    const auto inside = [&](const glm::vec3& center, float radius, const std::vector<PixelRect>* known, size_t index) {
        if (!within && !covers) return true;
        const PixelRect on = known ? (*known)[index] : bounds.Of(center, radius);
        // Tested before the covers, so the hidden count leaves out parts that do not touch the
        // pixels being drawn.
        if (within && !on.Meets(*within)) return false;
        if (covers && on.WithinAny(*covers)) {
            ++stats.hidden;
            return false;
        }
        return true;
    };
    const glm::vec3 eye = camera.eye;
    const Frustum frustum(viewProj);
    // Pixels per unit of size at one unit in front of the camera.
    const float focal = 0.5f * static_cast<float>(pixelHeight) / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // Static parts (ground, trees, stones) are drawn once into the kept background while the view
    // holds still, so they keep the finer levels a close look gets.
    const auto pick = [&](const SceneItem& item, bool close) {
        // A part's centre can lie beside or behind the eye while its sphere still reaches into
        // view. Without the clamp the division by depth would give an infinite or negative size.
        const float depth = std::max((view * glm::vec4(item.center, 1.0f)).z, camera.nearClip);
        // Boxes, planes and quads have no curve (size 0): all of them share one draw.
        if (close && item.size > 0.0f)
            return Pick{
                &item, MeshIndex(item.mesh, PrimitiveMeshes::CloseDetailFor(item.mesh, item.gpu.model, focal / depth))};
        // At a field of view of 60 degrees and 1080 pixels of height the focal value is about 935,
        // so a size of 1 at depth 10 is judged as about 94 pixels.
        return Pick{&item, MeshIndex(item.mesh, PrimitiveMeshes::DetailFor(item.size * focal / depth))};
    };

    const uint32_t mask = camera.cullingMask;
    const auto seen = [mask](int layer) { return (Layers::Mask(layer) & mask) != 0; };
    opaque_.clear();
    transparent_.clear();
    blobs_.clear();
    const auto gather = [&](const std::vector<SceneItem>& items, const std::vector<ShadowBlob>& blobs, bool close,
                            const std::vector<PixelRect>* itemRects, const std::vector<PixelRect>* blobRects) {
        for (size_t i = 0; i < items.size(); ++i) {
            const SceneItem& item = items[i];
            if (!seen(item.layer)) continue;
            // Only items on a layer the camera sees are counted as culled; blobs outside the view
            // are dropped without counting.
            if (!frustum.MayContain(item.center, item.radius)) {
                ++stats.culled;
                continue;
            }
            if (!inside(item.center, item.radius, itemRects, i)) continue;
            (item.transparent ? transparent_ : opaque_).push_back(pick(item, close));
        }
        for (size_t i = 0; i < blobs.size(); ++i) {
            const ShadowBlob& blob = blobs[i];
            // The view test takes the larger of the two radii, so a long thin blob is not dropped
            // while its far end still shows.
            if (seen(blob.layer) &&
                frustum.MayContain(glm::vec3(blob.centerStrength), std::max(blob.radius.x, blob.radius.y)) &&
                inside(glm::vec3(blob.centerStrength), blob.BoundRadius(), blobRects, i))
                blobs_.push_back(blob);
        }
    };
    // Parts::All passes both conditions and gathers static parts first.
    if (parts != Parts::Moving)
        gather(scene.StaticItems(), scene.StaticBlobs(), true,
               measured(&PartRects::staticItems, scene.StaticItems().size()),
               measured(&PartRects::staticBlobs, scene.StaticBlobs().size()));
    if (parts != Parts::Static)
        gather(scene.Items(), scene.Blobs(), detail == Detail::Close, measured(&PartRects::items, scene.Items().size()),
               measured(&PartRects::blobs, scene.Blobs().size()));
    // Leaves before any GL call, so the target and its state stay as the caller had them.
    if (opaque_.empty() && transparent_.empty() && blobs_.empty()) return;

    // Opaque parts grouped by mesh, then transparent ones farthest first.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Pick& a, const Pick& b) { return a.mesh < b.mesh; });
    // View-space z grows with distance, so the larger one goes first. The stable sort keeps parts
    // of equal depth in the order they were gathered, so they do not swap places from frame to
    // frame.
    std::stable_sort(transparent_.begin(), transparent_.end(), [&view](const Pick& a, const Pick& b) {
        return (view * glm::vec4(a.item->center, 1.0f)).z > (view * glm::vec4(b.item->center, 1.0f)).z;
    });
    // Both lists share one upload: opaque part i is instance i, and transparent part i is instance
    // opaque_.size() + i. With 5 opaque parts the first transparent one is instance 5.
    instances_.clear();
    for (const Pick& p : opaque_) instances_.push_back(p.item->gpu);
    for (const Pick& p : transparent_) instances_.push_back(p.item->gpu);

    const SceneLight& light = scene.Lighting();
    meshProgram_.Use();
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(meshProgram_.Uniform("uEye"), 1, glm::value_ptr(eye));
    glUniform3fv(meshProgram_.Uniform("uLightDir"), 1, glm::value_ptr(light.direction));
    glUniform3fv(meshProgram_.Uniform("uLightColor"), 1, glm::value_ptr(light.color));
    glUniform3fv(meshProgram_.Uniform("uSky"), 1, glm::value_ptr(light.sky));
    glUniform3fv(meshProgram_.Uniform("uGround"), 1, glm::value_ptr(light.ground));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Giving the buffer new storage on each pass lets the driver keep the old contents for draws
    // still under way. When only blobs are left this uploads nothing and both mesh loops are
    // skipped.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)), instances_.data(),
                 GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Each run of equal mesh becomes one draw: meshes 2, 2, 2, 9 give instances 0 to 2, then
    // instance 3.
    for (size_t i = 0; i < opaque_.size();) {
        size_t j = i;
        while (j < opaque_.size() && opaque_[j].mesh == opaque_[i].mesh) ++j;
        DrawInstances(opaque_[i].mesh, i, j - i, stats);
        i = j;
    }

    // Alpha has factors of its own so that the target's alpha stays its coverage: 0.5 over an
    // opaque pixel leaves 1, where the colour factors would leave 0.75 and make a render texture
    // see-through there.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBlobs(blobs_, viewProj, stats);

    if (!transparent_.empty()) {
        // The blobs may have switched programs. The uniforms set above belong to the mesh program
        // and still hold.
        meshProgram_.Use();
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        const size_t base = opaque_.size();
        for (size_t i = 0; i < transparent_.size();) {
            // Only neighbours are joined, because the order by depth must stand: meshes 3, 3, 1, 3
            // take three draws.
            size_t j = i;
            while (j < transparent_.size() && transparent_[j].mesh == transparent_[i].mesh) ++j;
            DrawInstances(transparent_[i].mesh, base + i, j - i, stats);
            i = j;
        }
    }
    // glClear obeys the depth mask, so leaving it off would keep the next depth clear from doing
    // anything.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
