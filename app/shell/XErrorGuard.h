#pragma once
// Keeps an X error from ending the game. Xlib's own handler prints the error and exits, so a
// request the server refuses (a part of the window sent after the window changed size, say)
// would take the play since the last save with it. The guard logs the error instead and counts
// it; the window's fast paths read the count and fall back to whole frames. Found at run time, so
// nothing links against Xlib; installed with each window, on the thread that opens it.
namespace app {

// Installs the handler on the Xlib the window's driver loaded; false when there is none (not X).
bool GuardXErrors();
// X errors the guard has taken since the start, on any thread.
long XErrorsSeen();

}  // namespace app
