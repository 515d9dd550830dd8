#pragma once
// What the renderer draws of a scene this frame, gathered in one walk over the active nodes:
// every enabled mesh part with its world matrix, colour (flash applied), layer and bounding
// sphere, the soft ground blobs under parts that stand on the ground, and the light. Cameras
// then pick the items of their layers inside their view. The walk leaves out render groups (a
// preview's own subtree), which CollectSubtree gathers for their camera alone. Pure data, so
// tests check it without GL.
#include <cmath>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/MeshPart.h"

namespace engine {

class Light;
class Node;
class Scene;

// One mesh part as the GPU reads it per instance.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 normal[3];  // columns of the normal matrix (xyz)
    glm::vec4 color;
    glm::vec4 flash;   // rgb: flash colour now, a: how strongly it shows (0 when off)
    glm::vec4 params;  // x: 1 lit, 0 flat colour
};

struct SceneItem {
    Primitive mesh = Primitive::Box;
    int layer = 0;
    bool transparent = false;
    glm::vec3 center{0.0f};  // world position, for back-to-front sorting
    float radius = 0.0f;     // a sphere about `center` that holds the whole part, for culling
    float size = 0.0f;       // the radius of its curved outline, for its level of detail (0: flat faces)
    MeshInstance gpu;
};

// A soft dark ellipse on the ground plane.
struct ShadowBlob {
    int layer = 0;
    glm::vec4 centerStrength{0.0f};  // x, y (ground height), z, strength 0..1
    glm::vec2 radius{0.0f};          // half-sizes along x and z

    // A sphere about the centre that holds the blob's whole quad.
    float BoundRadius() const { return std::sqrt(radius.x * radius.x + radius.y * radius.y) + 0.02f; }
};

struct SceneLight {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // where the light travels
    glm::vec3 color{0.75f};                  // colour x intensity
    glm::vec3 sky{0.6f};                     // ambient from above
    glm::vec3 ground{0.45f};                 // ambient from below
};

class SceneSnapshot {
public:
    // Parts whose lowest point is at most this high above the ground cast a blob.
    static constexpr float kContactHeight = 0.25f;

    // Gathers the scene but its render groups; `time` (real seconds) drives flashing parts.
    void Collect(const Scene& scene, double time);
    // Gathers only the subtree of `root` (a render group's camera), lit by `light`.
    void CollectSubtree(const Node& root, double time, const SceneLight& light);

    const std::vector<SceneItem>& Items() const { return items_; }
    const std::vector<ShadowBlob>& Blobs() const { return blobs_; }
    // The parts and blobs under StaticRender nodes, kept apart from the others.
    const std::vector<SceneItem>& StaticItems() const { return staticItems_; }
    const std::vector<ShadowBlob>& StaticBlobs() const { return staticBlobs_; }
    const SceneLight& Lighting() const { return light_; }

    // What a walk learned of one root's tree, kept for later frames while its shape stays
    // (Node::ShapeStamp): the nodes that carry parts and their ancestors, depth first, each with
    // its nearest kept ancestor, its parts, and the first light. Those frames visit only these
    // nodes, reading their transforms and parts afresh.
    struct ShapeNode {
        const Node* node = nullptr;
        int parent = -1;  // index into the root's nodes, -1: the root itself
        uint32_t firstPart = 0, partCount = 0;
        bool inStatic = false;  // under a StaticRender node
    };
    struct RootShape {
        const Node* root = nullptr;
        uint64_t stamp = 0;
        std::vector<ShapeNode> nodes;
        std::vector<const MeshPart*> parts;
        const Light* light = nullptr;
    };

private:
    void Replay(const RootShape& shape, double time);
    void LightFrom(const Light* light);

    const Scene* shapeScene_ = nullptr;
    uint64_t rootsVersion_ = 0;
    std::vector<RootShape> shapes_;  // per scene root
    std::vector<glm::mat4> worlds_;  // per node of the root being replayed
    std::vector<SceneItem> items_;
    std::vector<ShadowBlob> blobs_;
    std::vector<SceneItem> staticItems_;
    std::vector<ShadowBlob> staticBlobs_;
    SceneLight light_;
};

}  // namespace engine
