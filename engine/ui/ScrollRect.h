#pragma once
// A scroll view: dragging moves its content inside the viewport horizontally and/or vertically;
// released content glides on (inertia) and springs back inside the edges (elastic) or stops at
// them (clamped). The viewport clips what lies outside it. The normalised position runs from 0
// (left / bottom edge showing) to 1 (right / top edge showing). Runs on real time.
//   { "type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
//     "horizontal": true, "vertical": false, "movementType": "elastic" | "clamped" | "unrestricted",
//     "elasticity": 0.1, "inertia": true, "decelerationRate": 0.135, "clip": true }
// Without "viewport" a child named "Viewport" serves, else the scroll view itself; without
// "content" the viewport's child "Content" does.
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    bool clip = true;

    void ReadProperties(const nlohmann::json& p) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    Node* Content() const { return content_.Get(); }
    Node* Viewport() const;
    void SetContent(Node* content) { content_ = content; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragging_; }

    // Called with the normalised position whenever the content moved this frame.
    int AddValueChangedListener(std::function<void(glm::vec2)> listener);
    void RemoveValueChangedListener(int id);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 Size() const { return max - min; }
    };
    // Both in the viewport's local frame, the content's laid out first.
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);

    std::string contentPath_, viewportPath_;
    Weak<Node> content_, viewport_;
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    bool dragging_ = false;
    bool havePrev_ = false;
    bool atRest_ = false;        // nothing moved last frame and the content was in bounds
    size_t restChildCount_ = 0;  // children of the content when it came to rest
    std::vector<std::pair<int, std::function<void(glm::vec2)>>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine::ui
