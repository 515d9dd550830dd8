#pragma once
// A control that calls its listeners when tapped: pressed and released over it, while it and
// every canvas group above it are interactable. A pressed button shrinks a little and springs
// back on release (drawing only, on real time, so it also answers while the game is paused and
// never fights tweens on the node). The node needs a raycast-target graphic to be tapped.
//   { "type": "Button", "interactable": true, "pressScale": 0.92 }
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IDrawModifier {
public:
    bool interactable = true;
    float pressScale = 0.92f;  // drawn size while held

    void ReadProperties(const nlohmann::json& p) override;

    // onClick listeners; the id removes one again.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    float DrawScale() const override { return scale_; }

    void Update() override;
    void OnDisable() override;

private:
    void AnimateTo(float scale, float seconds, tween::Ease ease);

    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
    float scale_ = 1.0f, from_ = 1.0f, to_ = 1.0f, time_ = 0.0f, duration_ = 0.0f;
    tween::Ease ease_ = tween::Ease::Linear;
};

}  // namespace engine::ui
