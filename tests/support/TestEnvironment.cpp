// Every test process renders offscreen and plays sound into nothing unless the caller's
// environment names a driver itself, so a developer's desktop session opens no windows and plays
// no audio, while SDL_VIDEODRIVER=x11 still shows what a test draws.
#include <cstdlib>

namespace {
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A new player's language follows the locale; tests expect the game's first language.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C.UTF-8", 1);
    }
} const kHeadlessEnvironment;
}  // namespace
