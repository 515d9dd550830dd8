#pragma once
// A scene object: name, activity, layer, a transform relative to its parent, ordered children and
// the components it owns. Look-ups go by name or by a relative path such as "Bip001/Attack".
#include <atomic>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    // Survives Scene::Clear (the bootstrap's object).
    bool DontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }

    // --- hierarchy
    Node* Parent() const { return parent_; }
    Scene* GetScene() const;
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // A direct child by name, or a relative path "a/b/c" of direct children.
    Node* Find(std::string_view path) const;
    // Depth-first over the whole subtree (the node itself excluded); first match wins.
    Node* FindDeep(std::string_view name) const;
    // A new empty child at the end.
    Node* AddChild(std::string name);
    // Moves this node under `parent` (or to the scene's roots when parent is null).
    void SetParent(Node* parent, bool worldPositionStays = false);
    // Takes ownership of a detached subtree (from a template) and appends it.
    Node* AdoptChild(std::unique_ptr<Node> child);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    std::string PathFromRoot() const;

    // --- transform (rotation as a quaternion; Euler angles in degrees, applied X, then Y, then Z
    //     about the parent's axes, as glm::quat(vec3) builds them)
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) { localRotation_ = q; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;
    glm::vec3 Forward() const;  // +z of the node in world space
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    // Turns the node so that its +z points at `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void Attach(std::unique_ptr<Component> component);

    // Deferred to the end of the frame (or at once when the node is not in a scene).
    void Destroy();

    // The shape of a tree: which nodes it holds in what order, their activity, their components
    // and which of those are switched on (not transforms or component values). A per-frame walk
    // may keep what it learned of a root's tree while the root's ShapeStamp stays the same and
    // RootsVersion (any scene's list of roots, or a scene going) has not moved.
    uint64_t ShapeStamp() const { return shapeStamp_; }
    static uint64_t RootsVersion() { return rootsVersion_.load(std::memory_order_relaxed); }

private:
    friend class Scene;
    friend class Component;
    void SetSceneRecursive(Scene* scene);
    // Brings components in line with the node's activity: Awake/OnEnable or OnDisable.
    void RefreshActivation();
    void NotifyDestroy();  // OnDisable + OnDestroy over the subtree, children first
    std::unique_ptr<Node> DetachChild(Node* child);
    // After a change to the shape of `at`'s tree; null: a list of roots changed.
    static void ShapeChanged(const Node* at);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // cached: own flag and every ancestor's
    bool dontDestroyOnLoad_ = false;
    int layer_ = 0;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable uint64_t shapeStamp_ = 0;  // meaningful on roots only
    static std::atomic<uint64_t> shapeVersion_, rootsVersion_;
};

}  // namespace engine
