/*
 * Pushed input gathers in the pending fields until BeginFrame moves it to the frame fields, which
 * the getters read. BeginFrame also replays the pointer events over the touch list, which lives on
 * from frame to frame. Input pushed after BeginFrame therefore shows up one frame later.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {
struct InputState {
    std::vector<PointerEvent> pending;
    std::vector<PointerEvent> frame;
    std::vector<Touch> touches;
    bool backPending = false, backFrame = false;
    float pinchPending = 0.0f, pinchFrame = 0.0f;
};
InputState& S() {
    static InputState state;
    return state;
}
}  // namespace

void Input::PushPointer(const PointerEvent& event) { S().pending.push_back(event); }
void Input::PushBack() { S().backPending = true; }
void Input::AddPinch(float delta) { S().pinchPending += delta; }

void Input::BeginFrame() {
    InputState& s = S();
    // Touches that ended last frame are gone; the rest start the frame with no movement.
    std::erase_if(s.touches, [](const Touch& t) { return t.ended; });
    for (Touch& t : s.touches) {
        t.began = false;
        t.deltaPosition = glm::vec2(0.0f);
    }
    s.frame = std::move(s.pending);
    // A moved-from vector has no promised content; clearing makes it surely empty.
    s.pending.clear();
    for (const PointerEvent& e : s.frame) {
        // Ended touches are skipped, so an Up and a new Down of one pointer within a frame give
        // two entries, the old one ended and the new one begun.
        auto it = std::find_if(s.touches.begin(), s.touches.end(),
                               [&](const Touch& t) { return t.pointerId == e.pointerId && !t.ended; });
        if (e.type == PointerEvent::Type::Down) {
            if (it == s.touches.end()) {
                s.touches.push_back(Touch{e.pointerId, e.position, glm::vec2(0.0f), true, false});
            }
        } else if (it != s.touches.end()) {
            // Moves add up over the frame: x going 10, 14, 20 leaves a delta of 10.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            if (e.type == PointerEvent::Type::Up) it->ended = true;
        }
    }
    s.backFrame = s.backPending;
    s.backPending = false;
    s.pinchFrame = s.pinchPending;
    s.pinchPending = 0.0f;
}

// The reference stays the same object, but its content changes at the next BeginFrame.
const std::vector<PointerEvent>& Input::FramePointerEvents() { return S().frame; }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
// An index outside 0 to TouchCount() - 1 throws std::out_of_range.
const Touch& Input::GetTouch(int index) { return S().touches.at(static_cast<size_t>(index)); }
bool Input::BackPressedThisFrame() { return S().backFrame; }
float Input::PinchThisFrame() { return S().pinchFrame; }
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
