#pragma once
// Pointer and key input of the current frame. The desktop shell pushes SDL events here (the mouse
// acts as one finger; the wheel or Ctrl+drag as a pinch; Esc as the back key); the headless
// runner pushes the same events for its taps and drags. The UI event system takes the pointer
// events once per frame; game code (the camera) reads touches and the pinch.
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    glm::vec2 position{0.0f};  // screen pixels, (0,0) at the top left
    int pointerId = 0;         // 0 for the mouse / first finger
};

struct Touch {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, top left origin
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    bool began = false;             // went down this frame
    bool ended = false;             // went up this frame
};

class Input {
public:
    // --- producers (shell, runner)
    static void PushPointer(const PointerEvent& event);
    static void PushBack();  // the back key (Esc)
    // Change of the distance between two fingers, in screen pixels: > 0 spreads (zooms in).
    static void AddPinch(float delta);
    // --- the frame: the application calls this once per frame, before the scene update
    static void BeginFrame();
    // --- consumers
    // Pointer events that arrived since the last BeginFrame, in order.
    static const std::vector<PointerEvent>& FramePointerEvents();
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static bool BackPressedThisFrame();
    static float PinchThisFrame();
    static void Reset();
};

}  // namespace engine
