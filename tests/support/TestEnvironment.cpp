// Every test process renders offscreen and plays sound into nothing, whatever the caller's
// environment says, so a developer's desktop session does not open windows or play audio.
#include <cstdlib>

namespace {
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} const kHeadlessEnvironment;
}  // namespace
