/*
 * Implements the scene tree: ownership of children and components, activation, and transforms. A
 * change of activation runs down from a node through RefreshActivation, which wakes, enables or
 * disables components and keeps the scene's registrations in step. World transforms are computed
 * from the local ones by walking up the parents at each request. Structural changes are reported
 * through ShapeChanged. Destruction inside a scene is queued there, and NotifyDestroy delivers the
 * final callbacks before the memory goes.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/Scene.h"

namespace engine {

std::atomic<uint64_t> Node::shapeVersion_{0};
std::atomic<uint64_t> Node::rootsVersion_{0};

Node::Node(std::string name) : name_(std::move(name)) {}

// Takes a new global version and stamps it on the root of the changed tree, or on rootsVersion_
// when given null. If the counter stands at 41, a change deep in a tree leaves 42 on that tree's
// root, while other roots keep their older stamps.
void Node::ShapeChanged(const Node* at) {
    const uint64_t version = shapeVersion_.fetch_add(1, std::memory_order_relaxed) + 1;
    if (!at) {
        rootsVersion_.store(version, std::memory_order_relaxed);
        return;
    }
    while (at->parent_) at = at->parent_;
    at->shapeStamp_ = version;
}

Node::~Node() {
    // Children and components go with the node; the scene has already been told (NotifyDestroy).
    children_.clear();
    components_.clear();
}

Scene* Node::GetScene() const { return scene_; }

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ShapeChanged(this);
    RefreshActivation();
}

void Node::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

// Reads the parent's cached state, so parents must be refreshed before their children. Flags are
// set before each callback, which keeps a nested refresh from sending the same notice twice.
void Node::RefreshActivation() {
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    const bool live = activeInHierarchy_ && scene_ && !IsDestroyPending();
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (live) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
                // The nested refresh has already dealt with the remaining components and the
                // children, so carrying on with the stale live value would enable them wrongly.
                if (!activeInHierarchy_) return;  // Awake may deactivate its own node
            }
            if (c->enabled_ && !c->enabledNotified_) {
                c->enabledNotified_ = true;
                scene_->Register(c);
                c->OnEnable();
            }
        } else if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            if (scene_) {
                scene_->Routines().StopAll(c);
                scene_->Unregister(c);
            }
            c->OnDisable();
        }
    }
    // Children come last, so a parent's callbacks run before those of its children, both when
    // activating and when deactivating.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

// Follows the names one level at a time, taking the first matching sibling without backtracking:
// if two children are named "A" and only the second holds "B", "A/B" finds nothing. An empty path
// gives null, and a trailing slash is ignored.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : cur->children_) {
            if (c->name_ == head && !c->IsDestroyPending()) {
                next = c.get();
                break;
            }
        }
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Node*>(cur);
}

// Direct children are checked before any descent. Below that the search is depth first, so a deep
// match under the first child beats a shallower one under the second.
Node* Node::FindDeep(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->IsDestroyPending()) return c.get();
    for (auto& c : children_)
        if (Node* n = c->FindDeep(name)) return n;
    return nullptr;
}

Node* Node::AddChild(std::string name) { return AdoptChild(std::make_unique<Node>(std::move(name))); }

Node* Node::AdoptChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    ShapeChanged(this);
    // Parent and scene must both be set before RefreshActivation, which reads them to decide
    // whether the child is live.
    raw->SetSceneRecursive(scene_);
    raw->RefreshActivation();
    return raw;
}

// Passes ownership to the caller. The child keeps its scene pointer and activation state until it
// is adopted again, and no callbacks run here.
std::unique_ptr<Node> Node::DetachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    ShapeChanged(this);
    return owned;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || !scene_)) return;
    for (Node* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose is read while the old parents are still in place, since it cannot be
    // recovered after the move.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();

    std::unique_ptr<Node> owned;
    Scene* scene = scene_;
    if (parent_) {
        owned = parent_->DetachChild(this);
    } else if (scene) {
        auto& roots = scene->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == this; });
        if (it != roots.end()) {
            owned = std::move(*it);
            roots.erase(it);
            ShapeChanged(nullptr);
        }
    }
    if (!owned) return;  // a node nobody owns cannot be moved
    if (parent) {
        parent->AdoptChild(std::move(owned));
    } else if (scene) {
        scene->AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // World scale 3 under a parent scale of 2 gives a local scale of 1.5. The lower bound
        // keeps a parent scale of zero from causing a division by zero.
        localScale_ = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    }
}

int Node::SiblingIndex() const {
    if (!parent_) {
        if (!scene_) return 0;
        auto& roots = scene_->roots_;
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B, C,
// A, D.
void Node::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = SiblingIndex();
    // The clamp is what lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (cur == index) return;
    std::unique_ptr<Node> owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(owned));
    ShapeChanged(parent_);
}

void Node::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

std::string Node::PathFromRoot() const {
    std::string path = name_;
    for (const Node* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

glm::vec3 Node::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Node::SetLocalEulerAngles(const glm::vec3& d) { localRotation_ = glm::quat(glm::radians(d)); }

// Scale acts first, then rotation, then translation.
glm::mat4 Node::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::toMat4(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Node::WorldMatrix() const {
    glm::mat4 m = LocalMatrix();
    // Each parent is multiplied on the left, so a point passes through the innermost transform
    // first.
    for (const Node* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

glm::vec3 Node::Position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition_, 1.0f));
}

void Node::SetPosition(const glm::vec3& world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    localPosition_ = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat Node::Rotation() const {
    glm::quat q = localRotation_;
    for (const Node* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

// Chosen so that parent rotation times local rotation gives the requested one: about a shared
// axis, a parent at 90 degrees and a target of 120 leave 30 locally.
void Node::SetRotation(const glm::quat& world) {
    localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * world : world;
}

glm::vec3 Node::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }
void Node::SetEulerAngles(const glm::vec3& d) { SetRotation(glm::quat(glm::radians(d))); }

// Multiplies axis by axis and ignores rotation, so it differs from the true world scale when a
// rotated node sits under a non-uniformly scaled parent.
glm::vec3 Node::LossyScale() const {
    glm::vec3 s = localScale_;
    for (const Node* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

glm::vec3 Node::Forward() const { return glm::normalize(Rotation() * glm::vec3(0, 0, 1)); }
glm::vec3 Node::Right() const { return glm::normalize(Rotation() * glm::vec3(1, 0, 0)); }
glm::vec3 Node::Up() const { return glm::normalize(Rotation() * glm::vec3(0, 1, 0)); }

void Node::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target at the node's own position gives no direction, so the rotation is left as it is.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // With up (0, 1, 0) and a target straight above, the dot product is 1 and up cannot fix the
    // roll, so the z axis takes its place.
    glm::vec3 u = std::abs(glm::dot(dir, glm::normalize(up))) > 0.999f ? glm::vec3(0, 0, 1) : up;
    // quatLookAtLH points +z at the target, matching Forward().
    SetRotation(glm::quatLookAtLH(dir, u));
}

glm::vec3 Node::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

// On a live node Awake and OnEnable run before this returns. Otherwise they wait for the
// RefreshActivation that makes the node live.
void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // One counter serves all nodes, so order_ ranks components across the whole tree by time of
    // attachment.
    static uint64_t attached = 0;
    raw->node_ = this;
    raw->order_ = ++attached;
    components_.push_back(std::move(component));
    ShapeChanged(this);
    if (activeInHierarchy_ && scene_ && !IsDestroyPending()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled the component, deactivated the node or already caused OnEnable,
        // so the state is checked afresh.
        if (raw->enabled_ && activeInHierarchy_ && !raw->enabledNotified_ && !raw->destroyed_) {
            raw->enabledNotified_ = true;
            scene_->Register(raw);
            raw->OnEnable();
        }
    }
}

void Node::Destroy() {
    if (IsDestroyPending()) return;
    if (!scene_) {
        // Not in a scene: nothing runs frames for it, so there is nothing to defer to.
        MarkDestroyPending();
        // The returned owner is dropped at once, which deletes this node; no member may be touched
        // afterwards.
        if (parent_) parent_->DetachChild(this);
        return;
    }
    // Marked before queueing, so a repeated call returns early and Find stops offering the node at
    // once.
    MarkDestroyPending();
    scene_->QueueDestroy(this);
}

void Node::SetSceneRecursive(Scene* scene) {
    if (scene_ != scene) {
        for (auto& c : components_) {
            if (scene_) scene_->Unregister(c.get());
            // Only components whose OnEnable is still outstanding move to the new scene's
            // register; others are registered when they become enabled.
            if (scene && !c->destroyed_ && c->enabledNotified_) scene->Register(c.get());
        }
        scene_ = scene;
    }
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void Node::NotifyDestroy() {
    // Children are told first, so their callbacks still find this node's components undestroyed by
    // this pass.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDestroy();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->OnDisable();
        }
        if (scene_) {
            scene_->Routines().StopAll(c);
            scene_->Unregister(c);
        }
        // Set before OnDestroy, so activation code reached from the callback passes over this
        // component. One that never woke gets no OnDestroy.
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
    }
    activeInHierarchy_ = false;
}

}  // namespace engine
