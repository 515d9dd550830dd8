#pragma once
// Game time and real time of the current frame. The application sets them at the start of every
// frame; game code reads them. Game time is real time stretched by the global time scale.
namespace engine {

class Time {
public:
    static float DeltaTime();          // game seconds of this frame (scaled)
    static float UnscaledDeltaTime();  // real seconds of this frame
    static double GameTime();          // game seconds since start
    static double RealTime();          // real seconds since start (unscaled)
    static float FixedDeltaTime();     // the fixed step, 0.02 s
    static long FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    // Called by the application once per frame with the real duration of the frame.
    static void BeginFrame(float unscaledDelta);
    // Back to zero; tests call it between cases.
    static void Reset();
};

}  // namespace engine
