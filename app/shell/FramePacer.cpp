#include "app/shell/FramePacer.h"

#include <algorithm>

namespace app {

int FramePacer::TargetFps(double now, PaceHint hint) const {
    const bool calm = Calm(now, hint);
    int fps = hint.battery ? (calm ? kBatteryCalmFps : kBatteryFps) : (calm ? kCalmFps : kActiveFps);
    if (cap_ > 0) fps = std::min(fps, cap_);
    return std::max(fps, 1);
}

double FramePacer::SleepSeconds(double frameStart, double now, PaceHint hint) const {
    const int fps = TargetFps(frameStart, hint);
    // The display's own pace is the cap: sleeping as well would miss every other refresh.
    if (vsync_ && displayHz_ > 0 && fps >= displayHz_ - 1) return 0.0;
    double wait = 1.0 / fps - (now - frameStart);
    // With vsync the swap rounds up to the next refresh: wake a little early for it.
    if (vsync_) wait -= 0.002;
    return std::max(wait, 0.0);
}

}  // namespace app
