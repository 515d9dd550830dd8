#include "app/shell/XErrorGuard.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>

#include "engine/core/Log.h"

namespace app {
namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

std::atomic<long> errors{0};

// Runs inside Xlib (on whichever thread read the error), so it makes no X request.
int LogAndGoOn(Display*, XErrorEvent* event) {
    const long seen = ++errors;
    // A burst of errors (every tile of a frame refused) is told a few times, not thousands.
    if (seen <= 5) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "desktop: X error %d (request %d.%d, resource 0x%lx) ignored; the window is drawn whole",
                      event->error_code, event->request_code, event->minor_code, event->resourceid);
        engine::Log::Warning(line);
    }
    return 0;
}

}  // namespace

bool GuardXErrors() {
    // The Xlib SDL loaded: asking for it by name loads nothing new. Installed again for every
    // window: SDL's video, started anew, may have put the default back.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return false;
    const auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set) set(LogAndGoOn);
    dlclose(xlib);
    return set != nullptr;
}

long XErrorsSeen() { return errors.load(); }

}  // namespace app
