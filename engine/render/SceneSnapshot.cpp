/*
 * Flattens a scene's node tree into lists of drawable items and ground blobs plus one light.
 * Collect keeps a shape for each root: while the root and its stamp stay the same, Replay
 * recomputes matrices from the kept nodes, otherwise a Walker visits the tree and records a new
 * shape on the way. Both paths build their items in Walker::Add, so they give the same result.
 * CollectSubtree walks one subtree without recording and takes its light from the caller.
 */
#include "engine/render/SceneSnapshot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Light.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderGroup.h"
#include "engine/render/StaticRender.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// The state one recursive walk carries. Visit changes items, blobs and shapeParent for a subtree
// and puts them back before it returns normally, so siblings start from the same state.
struct Walker {
    std::vector<SceneItem>* items;  // where parts go: the static lists inside StaticRender nodes
    std::vector<ShadowBlob>* blobs;
    // A reference, so the first active light met lands in the caller's variable. Once it is set,
    // later lights are ignored.
    const engine::Light*& light;
    double time;
    std::vector<SceneItem>* staticItems = nullptr;  // null: everything in `items`
    std::vector<ShadowBlob>* staticBlobs = nullptr;
    SceneSnapshot::RootShape* shape = nullptr;  // when set, the walk records there what it met
    int shapeParent = -1;

    // `root`: the node the walk started from, which may itself be a render group.
    void Visit(const Node& node, const glm::mat4& parent, const Node* root) {
        // Returning here leaves out the children as well.
        if (!node.ActiveSelf()) return;
        const auto& components = node.Components();
        bool staticHere = false;
        for (const auto& c : components) {
            if (!c->Enabled()) continue;
            // This drops the whole subtree before anything is recorded. Collect passes a null
            // root, so even a scene root that is a render group is skipped; CollectSubtree passes
            // its own start node, which is exempt.
            if (&node != root && dynamic_cast<const RenderGroup*>(c.get())) return;
            if (staticItems && dynamic_cast<const StaticRender*>(c.get())) staticHere = true;
        }
        auto* const outerItems = items;
        auto* const outerBlobs = blobs;
        if (staticHere) {
            items = staticItems;
            blobs = staticBlobs;
        }
        const glm::mat4 world = parent * node.LocalMatrix();
        // An index, not a reference: visiting children grows the vector and may move its entries.
        const int here = shape ? static_cast<int>(shape->nodes.size()) : -1;
        if (shape) {
            SceneSnapshot::ShapeNode entry;
            entry.node = &node;
            entry.parent = shapeParent;
            entry.firstPart = static_cast<uint32_t>(shape->parts.size());
            entry.inStatic = staticItems && items == staticItems;
            shape->nodes.push_back(entry);
        }
        for (const auto& c : components) {
            if (auto* part = dynamic_cast<const MeshPart*>(c.get())) {
                if (!part->IsActiveAndEnabled()) continue;
                Add(*part, node, world);
                // Only active parts are recorded, and Replay does not check them again. The stamp
                // must therefore change whenever a part is switched on or off.
                if (shape) shape->parts.push_back(part);
            } else if (auto* l = dynamic_cast<const engine::Light*>(c.get())) {
                if (!light && l->IsActiveAndEnabled()) light = l;
            }
        }
        // Counted before the children are visited, because they append to the same list. With
        // firstPart 4 and six parts now stored, this node owns two.
        if (shape)
            shape->nodes[here].partCount = static_cast<uint32_t>(shape->parts.size()) - shape->nodes[here].firstPart;
        const int outerParent = shapeParent;
        shapeParent = here;
        for (size_t i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), world, root);
        shapeParent = outerParent;
        // A node with no part in its subtree is not kept.
        if (shape && shape->nodes.size() == static_cast<size_t>(here) + 1 && shape->nodes[here].partCount == 0)
            shape->nodes.pop_back();
        items = outerItems;
        blobs = outerBlobs;
    }

    void Add(const MeshPart& part, const Node& node, const glm::mat4& world) {
        SceneItem item;
        item.mesh = part.mesh;
        item.layer = node.Layer();
        item.center = glm::vec3(world[3]);
        // The part's world bounding box (the mesh's half-extents through |rotation x scale|); the
        // culling sphere is half its diagonal.
        const glm::vec3 h = PrimitiveMeshes::Get(part.mesh).halfExtents;
        // Each axis adds its absolute reach. A box with half-extents of 1 turned 45 degrees about
        // y reaches 0.707 + 0.707 = 1.414 along x and z and 1 along y, giving a radius of about
        // 2.236.
        glm::vec3 extent(0.0f);
        for (int axis = 0; axis < 3; ++axis) extent += glm::abs(glm::vec3(world[axis])) * h[axis];
        item.radius = glm::length(extent);
        item.size =
            PrimitiveMeshes::CurveRadius(part.mesh, glm::vec3(world[0]), glm::vec3(world[1]), glm::vec3(world[2]));
        item.transparent = part.color.a < 0.999f;
        MeshInstance& g = item.gpu;
        g.model = world;
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(world));
        for (int k = 0; k < 3; ++k) g.normal[k] = glm::vec4(normal[k], 0.0f);
        g.color = part.color;
        g.flash = glm::vec4(0.0f);
        if (part.flash) {
            // The lower limit keeps a zero or negative period out of the division.
            const float period = part.flashPeriod > 0.01f ? part.flashPeriod : 0.01f;
            // The remainder is taken in double before narrowing, so flashing stays smooth when
            // time is large. With period 2, time 0 gives phase 0 (colour A) and time 1 gives phase
            // 1 (colour B).
            const float phase = 0.5f - 0.5f * std::cos(kTwoPi * static_cast<float>(std::fmod(time, period) / period));
            g.flash = glm::vec4(glm::vec3(glm::mix(part.flashColorA, part.flashColorB, phase)), 1.0f);
        }
        g.params = glm::vec4(part.lit ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
        items->push_back(item);
        if (part.castsShadow && part.mesh != Primitive::Plane && part.mesh != Primitive::Quad)
            AddBlob(part, node, world, extent);
    }

    // `extent`: half-sizes of the part's world bounding box.
    void AddBlob(const MeshPart& part, const Node& node, const glm::mat4& world, const glm::vec3& extent) {
        const glm::vec3 center(world[3]);
        const float bottom = center.y - extent.y;
        // Parts floating above the contact height, or wholly under the ground plane at y = 0,
        // leave no blob.
        if (bottom > SceneSnapshot::kContactHeight || center.y + extent.y < 0.0f) return;
        // Fades with height: a bottom at 0.1 gives 1 - 0.1 / 0.25 = 0.6. A part sunk into the
        // ground counts as touching it and gets 1.
        const float strength = 1.0f - std::max(bottom, 0.0f) / SceneSnapshot::kContactHeight;
        ShadowBlob blob;
        blob.layer = node.Layer();
        blob.centerStrength = {center.x, 0.0f, center.z, strength * part.color.a};
        blob.radius = {extent.x * 1.25f, extent.z * 1.25f};
        blobs->push_back(blob);
    }
};

}  // namespace

void SceneSnapshot::Collect(const Scene& scene, double time) {
    items_.clear();
    blobs_.clear();
    staticItems_.clear();
    staticBlobs_.clear();
    // Shapes hold raw node and part pointers, so they are dropped when the scene or the set of
    // roots changes. The resize below then makes empty shapes with a null root, which forces a
    // fresh walk.
    if (shapeScene_ != &scene || rootsVersion_ != Node::RootsVersion()) {
        shapeScene_ = &scene;
        rootsVersion_ = Node::RootsVersion();
        shapes_.clear();
    }
    shapes_.resize(scene.Roots().size());
    const engine::Light* light = nullptr;
    for (size_t i = 0; i < shapes_.size(); ++i) {
        const Node& root = *scene.Roots()[i];
        RootShape& shape = shapes_[i];
        if (shape.root == &root && shape.stamp == root.ShapeStamp()) {
            Replay(shape, time);
        } else {
            shape.root = &root;
            shape.stamp = root.ShapeStamp();
            shape.nodes.clear();
            shape.parts.clear();
            // The walker fills only a null light, so the old one must be cleared first.
            shape.light = nullptr;
            Walker walker{&items_, &blobs_, shape.light, time, &staticItems_, &staticBlobs_, &shape};
            walker.Visit(root, glm::mat4(1.0f), nullptr);
        }
        // The first root that has a light wins, in root order.
        if (!light) light = shape.light;
    }
    LightFrom(light);
}

// The same items in the same order as a walk over the root's tree, from its kept shape.
void SceneSnapshot::Replay(const RootShape& shape, double time) {
    // A local copy, since the walker wants a reference it may write to and the shape is const.
    // Collect reads the light from the shape itself.
    const engine::Light* light = shape.light;
    Walker walker{&items_, &blobs_, light, time, &staticItems_, &staticBlobs_};
    worlds_.resize(shape.nodes.size());
    for (size_t i = 0; i < shape.nodes.size(); ++i) {
        const ShapeNode& entry = shape.nodes[i];
        // Nodes are stored depth first, so a parent's matrix has already been computed in this
        // pass.
        const glm::mat4 parent = entry.parent < 0 ? glm::mat4(1.0f) : worlds_[static_cast<size_t>(entry.parent)];
        worlds_[i] = parent * entry.node->LocalMatrix();
        walker.items = entry.inStatic ? &staticItems_ : &items_;
        walker.blobs = entry.inStatic ? &staticBlobs_ : &blobs_;
        for (uint32_t k = 0; k < entry.partCount; ++k)
            walker.Add(*shape.parts[entry.firstPart + k], *entry.node, worlds_[i]);
    }
}

void SceneSnapshot::LightFrom(const engine::Light* light) {
    light_ = SceneLight{};
    if (light) {
        light_.direction = light->GetNode()->Forward();
        light_.color = glm::vec3(light->color) * light->intensity;
        light_.sky = glm::vec3(light->ambient);
    } else {
        // With no light in the scene, colour and ambient come from a default-constructed Light.
        const engine::Light defaults;
        light_.direction = engine::Light::DefaultDirection();
        light_.color = glm::vec3(defaults.color) * defaults.intensity;
        light_.sky = glm::vec3(defaults.ambient);
    }
    // Three quarters of the sky light, the same ratio as SceneLight's defaults of 0.6 and 0.45.
    light_.ground = light_.sky * 0.75f;
}

void SceneSnapshot::CollectSubtree(const Node& root, double time, const SceneLight& light) {
    items_.clear();
    blobs_.clear();
    // Emptied so that the static accessors do not return an earlier Collect. This walk gets no
    // static lists, so parts under StaticRender nodes go into the ordinary ones.
    staticItems_.clear();
    staticBlobs_.clear();
    const engine::Light* ignored = nullptr;
    Walker walker{&items_, &blobs_, ignored, time};
    // An inactive root leaves the lists empty, but the light is still set.
    if (root.ActiveInHierarchy()) {
        const glm::mat4 parent = root.Parent() ? root.Parent()->WorldMatrix() : glm::mat4(1.0f);
        walker.Visit(root, parent, &root);
    }
    light_ = light;
}

}  // namespace engine
