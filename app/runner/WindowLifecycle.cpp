/*
 * Keeps the focus and minimised flags and passes on only real changes of the minimised one, so
 * sound and game notifications stay paired.
 */
#include "app/runner/WindowLifecycle.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"

namespace app {

void WindowLifecycle::Handle(engine::WindowEvent event) {
    switch (event) {
        case engine::WindowEvent::FocusLost: focused_ = false; break;
        case engine::WindowEvent::FocusGained: focused_ = true; break;
        case engine::WindowEvent::Minimised:
            // A repeated Minimised stops here; otherwise the game would be told to go to the
            // background twice for one Restored.
            if (minimised_) return;
            minimised_ = true;
            engine::AudioSystem::SetPaused(true);
            app_.NotifyBackground();
            break;
        case engine::WindowEvent::Restored:
            if (!minimised_) return;
            minimised_ = false;
            engine::AudioSystem::SetPaused(false);
            app_.NotifyForeground();
            break;
    }
}

}  // namespace app
