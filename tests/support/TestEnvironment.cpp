// Every test process renders offscreen and plays sound into nothing unless the caller's
// environment names a driver itself, so a developer's desktop session opens no windows and plays
// no audio, while SDL_VIDEODRIVER=x11 still shows what a test draws.
#include <cstdlib>

namespace {
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} const kHeadlessEnvironment;
}  // namespace
