#pragma once
// Draws the mesh parts a camera sees into the bound target: opaque parts first, one instanced
// draw per primitive and level of detail; then the ground blobs; then transparent parts back to
// front. Parts outside the camera's view are left out, and round parts small on screen use fewer
// triangles (by the girth of their curves, not their length). Owned by the GL renderer, which binds the target and
// clears it.
#include <GLES3/gl3.h>

#include <array>
#include <string>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DirtyTiles.h"
#include "engine/render/GLProgram.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SceneSnapshot.h"

namespace engine {

struct PartRects;
struct RenderStats;

class GLSceneDrawer {
public:
    GLSceneDrawer() = default;
    ~GLSceneDrawer();
    GLSceneDrawer(const GLSceneDrawer&) = delete;
    GLSceneDrawer& operator=(const GLSceneDrawer&) = delete;

    bool Init(const std::string& preamble, std::string* error);
    // Which of a snapshot's parts a pass draws: all, those under StaticRender nodes, or the rest.
    enum class Parts { All, Static, Moving };
    // How finely round parts that move are drawn: by the girth of their curves on screen, or, for
    // pictures a player looks at closely (a shop entry's preview), by their whole size, which
    // keeps more. Static parts always get the latter.
    enum class Detail { ByGirth, Close };
    // `aspect` is the target's width over height, `pixelHeight` its height in pixels. With
    // `within`, only parts that can touch those pixels are drawn (the caller scissors to them).
    // With `covers` (rectangles the UI paints opaque over the whole scene afterwards), parts
    // wholly inside one are not drawn: nobody would see them. `rects`, when given, holds the
    // parts' rectangles already measured for this camera on this target this frame.
    void Draw(const SceneSnapshot& scene, const CameraView& camera, float aspect, int pixelHeight, RenderStats& stats,
              Parts parts = Parts::All, const PixelRect* within = nullptr, Detail detail = Detail::ByGirth,
              const std::vector<PixelRect>* covers = nullptr, const PartRects* rects = nullptr);
    // The projection Draw uses for a camera on a target of that shape.
    static glm::mat4 Projection(const CameraView& camera, float aspect);

private:
    struct MeshBuffers {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
        bool doubleSided = false;
    };
    // A part to draw and the mesh it is drawn with (primitive and detail, see MeshIndex).
    struct Pick {
        const SceneItem* item;
        int mesh;
    };
    static int MeshIndex(Primitive primitive, MeshDetail detail) {
        return static_cast<int>(detail) * 7 + static_cast<int>(primitive);
    }
    // Draws instances [first, first + count) of the uploaded instance buffer with one mesh.
    void DrawInstances(int mesh, size_t first, size_t count, RenderStats& stats);
    void DrawBlobs(const std::vector<ShadowBlob>& blobs, const glm::mat4& viewProj, RenderStats& stats);

    GLProgram meshProgram_, blobProgram_;
    std::array<MeshBuffers, 7 * kMeshDetails> meshes_{};  // by MeshIndex
    GLuint instanceBuffer_ = 0;
    GLuint blobVao_ = 0, blobCorners_ = 0, blobInstances_ = 0;
    std::vector<MeshInstance> instances_;  // this pass, grouped by draw
    std::vector<Pick> opaque_, transparent_;
    std::vector<ShadowBlob> blobs_;
};

}  // namespace engine
