/*
 * Feeds hand-made SDL events to SdlInput and reads the result back through the static Input class.
 * Handle() gathers what happened, and Input::BeginFrame() makes it visible as that frame's pointer
 * events, touches, pinch or back press, so each check follows a BeginFrame. Input is reset around
 * each test because its state is shared.
 */
#include "engine/input/SdlInput.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// SDL_Event is a union, so the position must go into the member that matches the type: motion for
// moves, button for presses and releases.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    SdlInput input;
};

TEST_F(SdlInputTest, TheMouseIsOneFingerInDrawablePixels) {
    input.SetPixelScale({2.0f, 2.0f});           // a HiDPI window
    input.Handle(Mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is no touch
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    input.Handle(Mouse(SDL_MOUSEMOTION, 15, 20));
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 15, 20, SDL_BUTTON_RIGHT));  // other buttons do nothing
    Input::BeginFrame();
    const auto& events = Input::FramePointerEvents();
    // Four events went in and two come out: the hover and the right button leave no trace.
    // Positions are doubled by the pixel scale, (10, 20) to (20, 40).
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(events[0].position, glm::vec2(20, 40));
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Move);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(30, 40));

    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 16, 21));
    Input::BeginFrame();
    ASSERT_EQ(Input::FramePointerEvents().size(), 1u);
    EXPECT_EQ(Input::FramePointerEvents()[0].type, PointerEvent::Type::Up);
    // A lifted finger is still listed in the frame in which it ended.
    EXPECT_TRUE(Input::GetTouch(0).ended);
}

TEST_F(SdlInputTest, WheelAndCtrlDragPinchWithoutTouching) {
    struct Case {
        std::vector<SDL_Event> events;
        float pinch;
    };
    // Window y grows downward, so dragging up counts as positive. The release moves the pinch too:
    // 100 to 80 gives 20, and 80 to 70 on button-up gives the other 10. Each case lets go of Ctrl
    // and the button, since the same SdlInput serves the next one.
    const Case cases[] = {
        {{Wheel(1)}, SdlInput::kWheelPinch},
        {{Wheel(-2)}, -2 * SdlInput::kWheelPinch},
        // Ctrl held, drag 30 pixels up: the fingers spread by 30.
        {{Key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL), Mouse(SDL_MOUSEBUTTONDOWN, 50, 100), Mouse(SDL_MOUSEMOTION, 50, 80),
          Mouse(SDL_MOUSEBUTTONUP, 50, 70), Key(SDL_KEYUP, SDL_SCANCODE_LCTRL)},
         30.0f},
        {{Key(SDL_KEYDOWN, SDL_SCANCODE_RCTRL), Mouse(SDL_MOUSEBUTTONDOWN, 50, 100), Mouse(SDL_MOUSEMOTION, 50, 140),
          Mouse(SDL_MOUSEBUTTONUP, 50, 140), Key(SDL_KEYUP, SDL_SCANCODE_RCTRL)},
         -40.0f},
    };
    for (const Case& c : cases) {
        for (const SDL_Event& e : c.events) input.Handle(e);
        Input::BeginFrame();
        EXPECT_FLOAT_EQ(Input::PinchThisFrame(), c.pinch);
        EXPECT_TRUE(Input::FramePointerEvents().empty());
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyOncePerPress) {
    input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true));  // auto-repeat
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressedThisFrame());
    // A second frame with no new events clears the press.
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackPressedThisFrame());
    input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    // False means the event was not used. The unused key also leaves the waiting back press in
    // place.
    EXPECT_FALSE(input.Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_A)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::BackPressedThisFrame());
}

TEST_F(SdlInputTest, LosingTheWindowMidPressLiftsTheFinger) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    input.CancelPress();
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 10));  // arrives later: already lifted
    Input::BeginFrame();
    // Down and the Up from CancelPress; a third event would mean the late button-up lifted the
    // finger twice.
    ASSERT_EQ(Input::FramePointerEvents().size(), 2u);
    EXPECT_EQ(Input::FramePointerEvents()[1].type, PointerEvent::Type::Up);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputTest, TouchScreenFingersAreTheirOwnPointers) {
    input.SetDrawableSize({750, 1334});
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 4;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    input.Handle(e);
    SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    // If this copy were taken as well, one finger would count as two pointers.
    synthetic.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of the same finger
    EXPECT_FALSE(input.Handle(synthetic));
    Input::BeginFrame();
    ASSERT_EQ(Input::FramePointerEvents().size(), 1u);
    // Finger positions are fractions of the drawable: 0.5 * 750 = 375 and 0.25 * 1334 = 333.5. The
    // id is SDL's plus one, 4 to 5, which keeps 0 for the mouse.
    EXPECT_EQ(Input::FramePointerEvents()[0].position, glm::vec2(375, 333.5f));
    EXPECT_EQ(Input::FramePointerEvents()[0].pointerId, 5);
}

}  // namespace
}  // namespace engine
