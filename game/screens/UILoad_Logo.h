#pragma once
// The logo screen "Load_Logo", the first form the bootstrap shows: the logo fades in and 1.5 s
// after it was shown the screen posts "Game_Start" (the bootstrap then enters the idle field)
// and closes itself, so the field's forms are not covered by it. While it covers the screen the
// field's camera is switched off: nothing of it could be seen, and its first picture (the driver
// compiling its shaders) would only hold up the game's first frame.
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/UIBase.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class CanvasGroup;
}

namespace game {

class UILoad_Logo : public UIBase {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kStartSeconds = 1.5f;

    void Display() override;

protected:
    void OnInit() override;

private:
    // After `sec` seconds of game time: "Game_Start", then close.
    engine::Routine DelayClose(float sec);

    // The field's camera, back on before the field is entered.
    void WakeFieldCamera();

    engine::Weak<engine::ui::CanvasGroup> canvasGroup;  // fades the whole logo
    engine::Weak<engine::Camera> sleepingCamera;        // switched off while the logo covers it
};

}  // namespace game
