#pragma once
// The logo screen "Load_Logo", the first form the bootstrap shows: the logo fades in and 1.5 s
// after it was shown the screen posts "Game_Start" (the bootstrap then enters the idle field)
// and closes itself, so the field's forms are not covered by it.
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/UIBase.h"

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

    engine::Weak<engine::ui::CanvasGroup> canvasGroup;  // fades the whole logo
};

}  // namespace game
