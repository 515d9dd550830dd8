#include "engine/core/Time.h"

namespace engine {
namespace {

struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double gameTime = 0.0;
    double realTime = 0.0;
    float scale = 1.0f;
    long frames = 0;
};

TimeState& S() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() { return S().delta; }
float Time::UnscaledDeltaTime() { return S().unscaledDelta; }
double Time::GameTime() { return S().gameTime; }
double Time::RealTime() { return S().realTime; }
float Time::FixedDeltaTime() { return 0.02f; }
long Time::FrameCount() { return S().frames; }
float Time::TimeScale() { return S().scale; }
void Time::SetTimeScale(float scale) { S().scale = scale < 0.0f ? 0.0f : scale; }

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = S();
    s.unscaledDelta = unscaledDelta;
    s.delta = unscaledDelta * s.scale;
    s.gameTime += s.delta;
    s.realTime += unscaledDelta;
    ++s.frames;
}

void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
