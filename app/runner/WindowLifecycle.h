#pragma once
// Turns window events into the game's lifecycle: minimising pauses the sound and sends the game to
// the background (it saves), restoring brings it back (offline time counts); focus changes are only
// remembered. The desktop shell's window events and the runner's focus-out / focus-in / minimise /
// restore commands both come through here, so a script plays exactly what a window does.
#include "engine/app/WindowEvent.h"

namespace engine {
class Application;
}

namespace app {

class WindowLifecycle {
public:
    explicit WindowLifecycle(engine::Application& app) : app_(app) {}

    void Handle(engine::WindowEvent event);

    bool Focused() const { return focused_; }
    bool Minimised() const { return minimised_; }

private:
    engine::Application& app_;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace app
