/*
 * Switches single components on and off and forwards their routine and destroy requests to the
 * scene. SetEnabled keeps OnEnable and OnDisable paired through enabledNotified_, the same flag
 * that Node uses when a whole node changes activation.
 */
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Scene* Component::GetScene() const { return node_ ? node_->GetScene() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (node_) Node::ShapeChanged(node_);
    if (!node_ || destroyed_) return;
    if (enabled && node_->ActiveInHierarchy() && node_->GetScene()) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Both flags are checked again because Awake may have disabled this component, or switched
        // it off and on so that OnEnable has already run.
        if (!enabledNotified_ && enabled_) {
            enabledNotified_ = true;
            node_->GetScene()->Register(this);
            OnEnable();
        }
    } else if (!enabled && enabledNotified_) {
        // Cleared before the callback, so a nested change of activation cannot call OnDisable
        // twice. Routines are stopped first and do not outlive the enabled state.
        enabledNotified_ = false;
        if (Scene* s = GetScene()) {
            s->Routines().StopAll(this);
            s->Unregister(this);
        }
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy() && node_->GetScene();
}

void Component::Destroy() {
    if (IsDestroyPending() || destroyed_) return;
    MarkDestroyPending();
    if (Scene* s = GetScene()) s->QueueDestroy(this);
}

uint64_t Component::StartRoutine(Routine routine) {
    Scene* s = GetScene();
    if (!s || !IsActiveAndEnabled()) return 0;  // an inactive component cannot run routines
    return s->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(uint64_t id) {
    if (Scene* s = GetScene()) s->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (Scene* s = GetScene()) s->Routines().StopAll(this);
}

void Component::ReadProperties(const nlohmann::json&) {}

}  // namespace engine
