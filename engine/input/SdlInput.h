#pragma once
// Turns SDL events into Input: the left mouse button is one finger (pointer 0), touch-screen
// fingers are pointers 1 and up, the wheel and a Ctrl+drag (up spreads) are a pinch, Esc and the
// Android back key are the back key. The desktop shell feeds it every event it polls.
#include <SDL2/SDL_events.h>

#include <glm/vec2.hpp>
#include "engine/core/ReferenceScreen.h"

namespace engine {

class SdlInput {
public:
    // Pinch pixels one wheel notch stands for.
    static constexpr float kWheelPinch = 40.0f;

    // Window coordinates times this give drawable pixels (2 on a HiDPI screen).
    void SetPixelScale(glm::vec2 scale) { scale_ = scale; }
    // Drawable size in pixels, for touch events (which SDL reports in 0..1).
    void SetDrawableSize(glm::vec2 size) { drawable_ = size; }

    // Feeds one event; true when it was input.
    bool Handle(const SDL_Event& event);
    // Ends a press that the window can no longer see (focus lost mid-drag).
    void CancelPress();

private:
    glm::vec2 Pixels(int x, int y) const {
        return {static_cast<float>(x) * scale_.x, static_cast<float>(y) * scale_.y};
    }

    glm::vec2 scale_{1.0f};
    glm::vec2 drawable_ = ReferenceSize();
    bool pressed_ = false;   // the mouse finger is down
    bool pinching_ = false;  // a Ctrl+drag is under way
    bool ctrl_ = false;
    glm::vec2 last_{0.0f};
};

}  // namespace engine
