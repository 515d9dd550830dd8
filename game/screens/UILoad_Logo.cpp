/*
 * Shows the logo while a timer routine runs beside the fade. Display switches the field camera off
 * and starts the routine; the routine switches it on again, announces the start and closes the
 * form, in that order, so whoever handles the announcement already finds the camera enabled.
 */
#include "game/screens/UILoad_Logo.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"

namespace game {

void UILoad_Logo::OnInit() {
    UIBase::OnInit();
    CurUIType().UI_PositionType = UIPositionType::Normal;
    CurUIType().UI_ShowType = UIShowType::Normal;
    canvasGroup = GetNode()->GetComponentInChildren<engine::ui::CanvasGroup>(true);
    if (!canvasGroup) engine::Log::Error("form " + GetUIName() + ": missing control \"a CanvasGroup\"");
}

void UILoad_Logo::Display() {
    UIBase::Display();
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0.0f;
        engine::ui::tweens::DOFade(group, 1.0f, kFadeSeconds);
    }
    // The form's opaque backdrop hides the whole field.
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->SetEnabled(false);
        // The camera itself is remembered, so waking restores exactly the one put to sleep, and
        // does nothing if there was no main camera.
        sleepingCamera = camera;
    }
    StartRoutine(DelayClose(kStartSeconds));
}

void UILoad_Logo::WakeFieldCamera() {
    if (engine::Camera* camera = sleepingCamera.Get()) camera->SetEnabled(true);
    // Clearing the reference makes a second call do nothing.
    sleepingCamera = nullptr;
}

engine::Routine UILoad_Logo::DelayClose(float sec) {
    co_await engine::WaitSeconds{sec};
    WakeFieldCamera();
    MessageCenter::SendMessage(MessageType::Game_Start);
    CloseUIForm();
}

}  // namespace game
