#pragma once
// What happened to the game's window, as the shell sees it and as a script plays it. Only
// minimising (or the window being hidden) is leaving the game; losing the focus to another window
// is not, since an idle game is left running beside other windows.
namespace engine {

enum class WindowEvent {
    FocusLost,    // another window is in front; the game keeps running
    FocusGained,  // the player is back at the window
    Minimised,    // minimised or hidden: the lifecycle's background
    Restored,     // visible again: the lifecycle's foreground (coming back)
};

// "focus-out", "focus-in", "minimise", "restore": the script commands' names.
const char* WindowEventName(WindowEvent event);

}  // namespace engine
