#pragma once
// A piece of behaviour or data on a node. The scene calls, in this order over a component's life:
// Awake (once, when its node is first active in a scene), OnEnable (each time it becomes active
// and enabled), Start (once, before its first Update), then every frame FixedUpdate (per fixed
// step), Update, LateUpdate; OnDisable when it stops being active and enabled; OnDestroy once.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class Node;
class Scene;

class Component : public Object {
public:
    ~Component() override = default;

    Node* GetNode() const { return node_; }
    Scene* GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its node active in the hierarchy of a scene.
    bool IsActiveAndEnabled() const;

    // Deferred to the end of the frame; OnDisable and OnDestroy run then.
    void Destroy();

    // Runs the routine up to its first wait; the routine stops when this component stops.
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

    // Template properties. A reader complains (throws a JSON error or logs a warning) about a
    // member of the wrong type: the content check relies on that to find members nobody reads.
    virtual void ReadProperties(const nlohmann::json& properties);
    // False for pure data components (mesh parts, colliders): the scene then skips their frame calls.
    virtual bool WantsFrameCalls() const { return true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Lifecycle notices of the application, broadcast to every active component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;        // OnDestroy ran
    bool joining_ = false;          // enabled since the scene last merged its frame-call list
    int liveIndex_ = -1;            // slot in the scene's frame-call list, -1 when not in it
    uint64_t order_ = 0;            // when it was attached: frame calls run in this order
};

}  // namespace engine
