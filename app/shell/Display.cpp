// Whether a window can be opened, and what to say when it cannot.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

#include "app/shell/Shell.h"

namespace app {
namespace {
bool WindowlessDriver(const char* name) {
    const std::string_view n = name ? name : "";
    return n == "offscreen" || n == "dummy" || n == "evdev";
}
}  // namespace

bool DisplayAvailable() {
    if (WindowlessDriver(std::getenv("SDL_VIDEODRIVER"))) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool ok = !WindowlessDriver(SDL_GetCurrentVideoDriver()) && SDL_GetNumVideoDisplays() > 0;
    // A display that answers stays open for the window that follows: starting SDL's video a
    // second time (connecting to the display server again) was a fifth of a windowed start.
    if (!ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

std::string NoDisplayMessage(const std::string& program) {
    return "no display to open a window on. Run the game headless instead:\n  " + program +
           " --headless [--seconds S] [--script FILE]\n"
           "or start it where a display is available (DISPLAY or WAYLAND_DISPLAY set).";
}

bool ShowStartupError(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace app
