/*
 * Handle translates one SDL event at a time into pushes to Input. For the mouse it is a small
 * state machine: the button going down picks either a press or a pinch, motion feeds the one
 * picked, and the button going up ends it. last_ carries the previous mouse position between these
 * events. Fingers, wheel and keys are passed on without such a sequence.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_touch.h>

#include "engine/input/Input.h"

namespace engine {
namespace {
PointerEvent Pointer(PointerEvent::Type type, glm::vec2 position, int id) { return PointerEvent{type, position, id}; }
}  // namespace

// The Up goes out at the last known position, so that the touch kept by Input ends too. A pinch is
// a sum of changes and needs no closing event.
void SdlInput::CancelPress() {
    if (pressed_) Input::PushPointer(Pointer(PointerEvent::Type::Up, last_, 0));
    pressed_ = false;
    pinching_ = false;
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // Touch screens also send mouse events; their fingers arrive as touch events.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            last_ = Pixels(e.button.x, e.button.y);
            // Ctrl counts at the moment of the press; letting it go during the drag leaves the
            // drag a pinch.
            if (ctrl_ || (SDL_GetModState() & KMOD_CTRL)) {
                pinching_ = true;
                return true;
            }
            pressed_ = true;
            Input::PushPointer(Pointer(PointerEvent::Type::Down, last_, 0));
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            const glm::vec2 p = Pixels(e.motion.x, e.motion.y);
            if (pinching_) {
                // Window y grows downward, so moving up from 300 to 280 adds +20.
                Input::AddPinch(last_.y - p.y);
            } else if (pressed_) {
                Input::PushPointer(Pointer(PointerEvent::Type::Move, p, 0));
            } else {
                // Hovering with no button down is not input.
                return false;
            }
            last_ = p;
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const glm::vec2 p = Pixels(e.button.x, e.button.y);
            if (pinching_) {
                // The stretch since the last motion event still counts.
                Input::AddPinch(last_.y - p.y);
                pinching_ = false;
            } else if (pressed_) {
                Input::PushPointer(Pointer(PointerEvent::Type::Up, p, 0));
                pressed_ = false;
            } else {
                return false;
            }
            last_ = p;
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            float y = static_cast<float>(e.wheel.y);
            // SDL negates the values of a flipped wheel; this undoes it.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            if (y != 0.0f) Input::AddPinch(y * kWheelPinch);
            return y != 0.0f;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerEvent::Type type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                            : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                                     : PointerEvent::Type::Move;
            // Touch positions are fractions of the window: 0.5 across a width of 750 is pixel 375.
            const glm::vec2 p(e.tfinger.x * drawable_.x, e.tfinger.y * drawable_.y);
            // The remainder keeps the id within an int, and the + 1 keeps finger 0 apart from the
            // mouse's pointer 0; finger 7 becomes pointer 8.
            Input::PushPointer(Pointer(type, p, static_cast<int>(e.tfinger.fingerId % 1000) + 1));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode code = e.key.keysym.scancode;
            if (code == SDL_SCANCODE_LCTRL || code == SDL_SCANCODE_RCTRL) {
                ctrl_ = e.type == SDL_KEYDOWN;
                return true;
            }
            // Repeats are left out, so holding the key down counts as one press.
            if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK)) {
                Input::PushBack();
                return true;
            }
            return false;
        }
        default: return false;
    }
}

}  // namespace engine
