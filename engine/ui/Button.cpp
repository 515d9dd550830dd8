/*
 * Runs listeners on a click and animates the drawn scale on press and release. The pointer
 * handlers only set up an animation through AnimateTo; Update then moves scale_ along it, and
 * drawing reads the result through DrawScale.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/JsonProps.h"

namespace engine::ui {

void Button::ReadProperties(const nlohmann::json& p) {
    props::Bool(p, "interactable", interactable);
    props::Float(p, "pressScale", pressScale);
}

int Button::AddListener(std::function<void()> listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool Button::IsInteractable() const {
    return interactable && GetNode() && CanvasGroup::StateAt(*GetNode()).interactable;
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) AnimateTo(pressScale, 0.06f, tween::Ease::OutQuad);
}

void Button::OnPointerUp(PointerEventData&) {
    // A press that was refused left the scale at rest, so nothing springs back. Testing to_ as
    // well catches a release that comes before the first Update has moved scale_.
    if (scale_ != 1.0f || to_ != 1.0f) AnimateTo(1.0f, 0.22f, tween::Ease::OutBack);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A copy: a listener may remove listeners, close the form or destroy this button.
    Weak<Component> self(this);
    auto listeners = listeners_;
    // Because this walks the copy, a listener removed by an earlier one during this click still
    // runs.
    for (auto& [id, fn] : listeners) {
        if (!self) return;
        if (fn) fn();
    }
}

void Button::AnimateTo(float scale, float seconds, tween::Ease ease) {
    // Starts from the scale shown now, so a release halfway through the press does not jump.
    from_ = scale_;
    to_ = scale;
    time_ = 0.0f;
    duration_ = seconds;
    ease_ = ease;
}

void Button::Update() {
    if (duration_ <= 0.0f) return;
    time_ += Time::UnscaledDeltaTime();
    float t = time_ / duration_;
    scale_ = from_ + (to_ - from_) * tween::Evaluate(ease_, t);
    if (t >= 1.0f) {
        scale_ = to_;
        duration_ = 0.0f;
    }
}

void Button::OnDisable() {
    // Drops a press in progress, so the button is not still shrunk when it is enabled again.
    scale_ = from_ = to_ = 1.0f;
    duration_ = 0.0f;
}

}  // namespace engine::ui
