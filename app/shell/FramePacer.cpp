#include "app/shell/FramePacer.h"

#include <algorithm>

namespace app {

int FramePacer::TargetFps(double now, PaceHint hint) const {
    int fps = FullFps();
    if (hint.battery) fps = std::min(fps, Calm(now, hint) ? kBatteryCalmFps : kBatteryFps);
    if (cap_ > 0) fps = std::min(fps, cap_);
    return std::max(fps, 1);
}

double FramePacer::SleepSeconds(double frameStart, double now, PaceHint hint) const {
    double wait = 1.0 / TargetFps(frameStart, hint) - (now - frameStart);
    // A shown frame's swap rounds up to the next refresh: wake a little early for it.
    if (vsync_) wait -= kVsyncMargin;
    return std::max(wait, 0.0);
}

}  // namespace app
