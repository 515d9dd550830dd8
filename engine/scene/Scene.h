#pragma once
// The world: root nodes, the per-frame dispatch to components, routines and deferred destruction.
// The application runs one scene; game code reaches it through Scene::Current().
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();
    static void SetCurrent(Scene* scene);

    // A new empty node, under `parent` or as a root.
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Takes a detached subtree (a template instance) as a new root.
    Node* AddRoot(std::unique_ptr<Node> root);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }

    // First node with this name (or relative path from a root) anywhere, depth first; only active
    // nodes unless includeInactive.
    Node* FindNode(std::string_view nameOrPath, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& root : roots_)
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : roots_) root->GetComponentsInChildren(out, includeInactive);
        return out;
    }

    // --- the frame, in the order the application calls them
    void FixedUpdate();  // once per fixed step that fell due this frame
    void Update();       // Start of new components, Update, then routine waits that are due
    void LateUpdate();
    void EndOfFrame();  // end-of-frame routines, then deferred destruction

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    void DestroyImmediate(Node* node);
    void DestroyImmediate(Component* component);
    // Destroys every root that is not marked DontDestroyOnLoad, at once.
    void Clear();

    RoutineScheduler& Routines() { return routines_; }
    // Components that get frame calls now: active, enabled and wanting them.
    size_t LiveComponentCount() const;

private:
    friend class Node;
    friend class Component;
    // A component joins the frame calls when it becomes active and enabled, and leaves when it
    // stops being so: frames never walk what is switched off.
    void Register(Component* c);
    void Unregister(Component* c);
    // Brings the components that joined since the last phase into the list, in attach order.
    void Merge();
    void QueueDestroy(Node* node);
    void QueueDestroy(Component* component);
    void DestroyNow(Node* node);
    void DestroyNow(Component* component);
    void Compact();
    void StartPending();  // Start of components that are live and have not started

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Component*> live_;     // active components with frame calls, in attach order; null where one left
    std::vector<Component*> joining_;  // became active since the last Merge; null where one left again
    bool liveHasHoles_ = false;
    bool startsDue_ = false;  // a component that has not started joined the list
    std::vector<Weak<Node>> pendingNodes_;
    std::vector<Weak<Component>> pendingComponents_;
    RoutineScheduler routines_;
};

}  // namespace engine
