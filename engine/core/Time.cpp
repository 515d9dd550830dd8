#include "engine/core/Time.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The clocks count whole ticks, so that summing frames cannot drift: 1/60 s (and 1/30, 1/120,
// 1/144 ...) is a whole number of ticks, and 4500 frames of 1/60 s are exactly 75 s.
constexpr double kTicksPerSecond = 7200000.0;

struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    int64_t gameTicks = 0;
    int64_t realTicks = 0;
    float scale = 1.0f;
    long frames = 0;
};

int64_t Ticks(double seconds) { return std::isfinite(seconds) ? std::llround(seconds * kTicksPerSecond) : 0; }

TimeState& S() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() { return S().delta; }
float Time::UnscaledDeltaTime() { return S().unscaledDelta; }
double Time::GameTime() { return static_cast<double>(S().gameTicks) / kTicksPerSecond; }
double Time::RealTime() { return static_cast<double>(S().realTicks) / kTicksPerSecond; }
float Time::FixedDeltaTime() { return 0.02f; }
long Time::FrameCount() { return S().frames; }
float Time::TimeScale() { return S().scale; }
void Time::SetTimeScale(float scale) { S().scale = scale < 0.0f ? 0.0f : scale; }

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = S();
    s.unscaledDelta = unscaledDelta;
    s.delta = unscaledDelta * s.scale;
    s.gameTicks += Ticks(static_cast<double>(unscaledDelta) * s.scale);
    s.realTicks += Ticks(unscaledDelta);
    ++s.frames;
}

void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
