#pragma once
// What the X server holds of an SDL window's pixels: what a player sees, whatever the GL driver
// believes it drew. For the tests that run on a virtual X display (tests/desktop/with-xvfb).
#include <SDL2/SDL.h>

#include "engine/render/Image.h"

namespace testing_support {

// The window's pixels now, top row first, opaque RGBA; false when it is no X window.
bool ReadXWindow(SDL_Window* window, engine::Image& out);
// Asks the window manager to maximise the window or to take the maximising back, as a title
// bar's button does (SDL_RestoreWindow only asks when SDL saw the window maximised, and a small
// manager may not say so); false when it is no X window.
bool AskMaximised(SDL_Window* window, bool maximised);
// Sends the window's X server a request it refuses (a window that does not exist is mapped):
// the error reaches whatever X error handler the process has.
bool ProvokeXError(SDL_Window* window);

}  // namespace testing_support
