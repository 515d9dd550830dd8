/*
 * Text that is set stays in a process-wide string and also goes to SDL when a real video driver
 * runs; the same test decides which of the two a read uses.
 */
#include "engine/input/Clipboard.h"

#include <SDL2/SDL.h>

namespace engine {
namespace {

std::string& ProcessClipboard() {
    static std::string text;
    return text;
}

bool SystemClipboard() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return SDL_WasInit(SDL_INIT_VIDEO) && driver && std::string(driver) != "offscreen" &&
           std::string(driver) != "dummy";
}

}  // namespace

bool Clipboard::SetText(const std::string& text) {
    ProcessClipboard() = text;
    return !SystemClipboard() || SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Clipboard::GetText() {
    if (!SystemClipboard()) return ProcessClipboard();
    // SDL hands over a buffer the caller must free, so it is copied first.
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace engine
