#pragma once
// Turns the frame's raw pointer events (engine::Input, screen pixels, top-left origin) into UI
// pointer events: each finger that goes down is raycast to the top-most graphic, and down, up,
// click, drag and enter/exit events go to the receivers at or above it (PointerEvents.h). A drag
// that starts on a scroll view over a button takes the touch from the button, so scrolling never
// clicks. A finger that moves less than the drag threshold still clicks. Where no graphic is hit
// the world is (WorldRaycaster); a press on a world object does not click once the finger has
// travelled the drag threshold, because such a finger is dragging the field.
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Scene;
}

namespace engine::ui {

class EventSystem {
public:
    static EventSystem& Current();

    // Feeds one frame's events, in order.
    void Process(Scene& scene, const std::vector<PointerEvent>& events);
    // Forgets every pointer without sending anything (a new scene, a test).
    void Reset();

    // Canvas units a finger must travel before a drag begins (the same distance on any screen).
    float dragThreshold = 10.0f;

    bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) != 0; }
    // The state of a finger that is down, or null.
    const PointerEventData* Pointer(int pointerId) const;

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Weak<Node>> entered;
        bool world = false;  // pressed on a world object rather than on the UI
    };
    void Down(Scene& scene, int pointerId, glm::vec2 position);
    void Move(Scene& scene, PointerState& state, glm::vec2 position);
    void Up(Scene& scene, int pointerId, glm::vec2 position);
    float ThresholdPixels(const Scene& scene) const;

    std::map<int, PointerState> pointers_;
};

}  // namespace engine::ui
