/*
 * Keeps the root nodes, hands out frame calls and carries out deferred destruction. A component
 * that becomes active waits in joining_ until the next phase merges it into live_, which is sorted
 * by order_ and walked by index. Leaving a list just nulls the slot, so handlers may switch
 * components on or off while a phase is walking. EndOfFrame then empties the destruction queues
 * and closes the holes.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {
Scene*& CurrentScene() {
    static Scene* scene = nullptr;
    return scene;
}
}  // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Tell every component it is going, then free; nothing runs frames any more.
    for (auto& root : roots_) root->NotifyDestroy();
    // These lists hold raw pointers into the trees, so they are emptied before roots_ frees the
    // components.
    live_.clear();
    joining_.clear();
    roots_.clear();
    Node::ShapeChanged(nullptr);  // another scene may come at this address
    if (CurrentScene() == this) CurrentScene() = nullptr;
}

Scene* Scene::Current() { return CurrentScene(); }
void Scene::SetCurrent(Scene* scene) { CurrentScene() = scene; }

Node* Scene::CreateNode(std::string name, Node* parent) {
    if (parent) return parent->AddChild(std::move(name));
    return AddRoot(std::make_unique<Node>(std::move(name)));
}

Node* Scene::AddRoot(std::unique_ptr<Node> root) {
    Node* raw = root.get();
    raw->parent_ = nullptr;
    roots_.push_back(std::move(root));
    Node::ShapeChanged(nullptr);
    // The scene is set before activation is refreshed, because components woken there may already
    // ask for it or register with it.
    raw->SetSceneRecursive(this);
    raw->RefreshActivation();
    return raw;
}

namespace {
Node* FindIn(Node* node, std::string_view name, bool includeInactive) {
    // Nothing below an inactive node can be active, so the whole branch is skipped. A node
    // awaiting destruction is passed over as a match, but its children are still searched.
    if (!includeInactive && !node->ActiveInHierarchy()) return nullptr;
    if (node->Name() == name && !node->IsDestroyPending()) return node;
    for (size_t i = 0; i < node->ChildCount(); ++i)
        if (Node* n = FindIn(node->Child(i), name, includeInactive)) return n;
    return nullptr;
}
}  // namespace

// With a slash, the first part must name a root and the rest goes to Node::Find: "UI/Menu/Play"
// looks for "Menu/Play" under each root called "UI". An inactive match does not end the search, as
// a later root of the same name may hold an active one.
Node* Scene::FindNode(std::string_view nameOrPath, bool includeInactive) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view head = nameOrPath.substr(0, slash);
        for (auto& root : roots_) {
            if (root->Name() != head) continue;
            Node* n = root->Find(nameOrPath.substr(slash + 1));
            if (n && (includeInactive || n->ActiveInHierarchy())) return n;
        }
        return nullptr;
    }
    for (auto& root : roots_)
        if (Node* n = FindIn(root.get(), nameOrPath, includeInactive)) return n;
    return nullptr;
}

void Scene::Register(Component* c) {
    // Repeated calls are harmless: a component already in either list is not added again.
    if (c->liveIndex_ >= 0 || c->joining_ || !c->WantsFrameCalls()) return;
    c->joining_ = true;
    joining_.push_back(c);
}

void Scene::Unregister(Component* c) {
    if (c->joining_) {
        std::replace(joining_.begin(), joining_.end(), c, static_cast<Component*>(nullptr));
        c->joining_ = false;
    }
    if (c->liveIndex_ < 0) return;
    // The index counts only while the slot still holds this component; ~Scene, for one, empties
    // live_ before the components are freed.
    if (static_cast<size_t>(c->liveIndex_) < live_.size() && live_[c->liveIndex_] == c) {
        live_[c->liveIndex_] = nullptr;
        liveHasHoles_ = true;
    }
    c->liveIndex_ = -1;
}

// Moves slots, so it must not run while a phase is walking live_. With [A, null, C], C's
// liveIndex_ goes from 2 to 1.
void Scene::Compact() {
    if (!liveHasHoles_) return;
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<int>(i);
    liveHasHoles_ = false;
}

void Scene::Merge() {
    if (joining_.empty()) return;
    // Holes go first, since the ordering below dereferences every entry.
    std::erase(live_, nullptr);
    liveHasHoles_ = false;
    const size_t first = live_.size();
    for (Component* c : joining_) {
        if (!c) continue;
        c->joining_ = false;
        if (!c->started_) startsDue_ = true;
        live_.push_back(c);
    }
    joining_.clear();
    // Mostly appended in order already; re-enabled components move back to their place.
    const auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
    // Only the new tail is sorted, then merged with the sorted front: orders [1, 4, 7] joined by
    // [9, 3] become [1, 4, 7, 3, 9] and then [1, 3, 4, 7, 9].
    std::sort(live_.begin() + static_cast<std::ptrdiff_t>(first), live_.end(), byOrder);
    std::inplace_merge(live_.begin(), live_.begin() + static_cast<std::ptrdiff_t>(first), live_.end(), byOrder);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = static_cast<int>(i);
}

void Scene::StartPending() {
    Merge();
    if (!startsDue_) return;
    startsDue_ = false;
    // The count holds for the whole loop because newcomers go to joining_. A component enabled by
    // a Start here gets its own at the next StartPending.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && !c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

// The list holds only active components and a component that stops being so leaves it at once
// (a null slot), so the loops below need no activity checks of their own.
void Scene::FixedUpdate() {
    StartPending();
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->FixedUpdate();
    }
}

void Scene::Update() {
    StartPending();
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->Update();
    }
    routines_.StepFrame();
}

void Scene::LateUpdate() {
    // Merges without starting: a component enabled during Update enters the list here, but gets no
    // LateUpdate until a later FixedUpdate or Update has started it.
    Merge();
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->LateUpdate();
    }
}

void Scene::EndOfFrame() {
    routines_.StepEndOfFrame();
    // OnDestroy handlers may queue more destruction; run until nothing is left.
    while (!pendingNodes_.empty() || !pendingComponents_.empty()) {
        // The queue is moved out because handlers may append to it during the loop. Entries are
        // weak, so a node queued twice, or freed along with its parent, reads as null and is
        // skipped.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& w : components)
            if (Component* c = w.Get()) DestroyNow(c);
        auto nodes = std::move(pendingNodes_);
        pendingNodes_.clear();
        for (auto& w : nodes)
            if (Node* n = w.Get()) DestroyNow(n);
    }
    Compact();
}

void Scene::BroadcastApplicationPause(bool paused) {
    // Walks the trees instead of live_, so components that want no frame calls are told as well.
    for (auto* c : FindObjectsOfType<Component>(false)) c->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationQuit() {
    for (auto* c : FindObjectsOfType<Component>(false)) c->OnApplicationQuit();
}

void Scene::QueueDestroy(Node* node) { pendingNodes_.emplace_back(node); }
void Scene::QueueDestroy(Component* component) { pendingComponents_.emplace_back(component); }

void Scene::DestroyImmediate(Node* node) {
    if (!node) return;
    // Marked first, so that handlers run by the destruction already see the node as going.
    node->MarkDestroyPending();
    DestroyNow(node);
}

void Scene::DestroyImmediate(Component* component) {
    if (!component) return;
    component->MarkDestroyPending();
    DestroyNow(component);
}

void Scene::DestroyNow(Node* node) {
    node->NotifyDestroy();
    if (Node* parent = node->parent_) {
        parent->DetachChild(node);  // the returned owner frees the subtree here
        return;
    }
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == node; });
    if (it != roots_.end()) roots_.erase(it);
    Node::ShapeChanged(nullptr);
}

void Scene::DestroyNow(Component* c) {
    // destroyed_ is set before OnDestroy runs, so a handler that destroys its own component again
    // returns here.
    if (c->destroyed_) return;
    if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
    }
    routines_.StopAll(c);
    Unregister(c);
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    Node* node = c->node_;
    auto& list = node->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    Node::ShapeChanged(node);
}

void Scene::Clear() {
    // Collected first, because destroying a root erases it from roots_ and would upset a loop over
    // that list.
    std::vector<Node*> doomed;
    for (auto& root : roots_)
        if (!root->DontDestroyOnLoad()) doomed.push_back(root.get());
    for (Node* n : doomed) DestroyImmediate(n);
}

size_t Scene::LiveComponentCount() const {
    const auto present = [](const Component* c) { return c != nullptr; };
    // Waiting components count too; Register keeps a component from being in both lists, so none
    // is counted twice.
    return static_cast<size_t>(std::count_if(live_.begin(), live_.end(), present) +
                               std::count_if(joining_.begin(), joining_.end(), present));
}

}  // namespace engine
