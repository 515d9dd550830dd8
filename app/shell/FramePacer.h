#pragma once
// How many frames a second the desktop loop runs. Whatever moves on screen moves at the display's
// rate (its refresh rate where the swap waits for it, else 60); what stands still costs nothing
// more, because a frame that changes no pixel is neither drawn nor shown (the renderer's part:
// the game still runs every frame). Battery mode lowers the rate of motion, further on the calm
// field (no dialog, no finger for a while); a minimised window runs no frames (the loop waits on
// events). The loop sleeps to the rate itself, with vsync too: a frame that is not shown has no
// swap to wait in. Pure arithmetic on times given by the caller, so tests need no window.
namespace app {

// What the game says about the frame to come; read once per frame.
struct PaceHint {
    bool calm = false;     // only the idle field moves: no dialog open, nothing being dragged
    bool battery = false;  // the player's battery mode (the settings)
    bool dialog = false;   // a dialog or card over the idle field, or a screen in its place (the map)
};

class FramePacer {
public:
    // The full rate where the display's is unknown (no vsync).
    static constexpr int kActiveFps = 60;
    static constexpr int kBatteryFps = 30;
    // The idle field turns a pixel or two a frame at this rate; battery mode accepts the steps.
    static constexpr int kBatteryCalmFps = 10;
    // Input keeps battery mode's motion at its rate this long after the last event: a flick's
    // scroll runs on.
    static constexpr double kInputSettleSeconds = 2.0;
    // A dialog untouched this long was left open: its decoration holds still.
    static constexpr double kLeftOpenSeconds = 10.0;
    // With vsync the loop wakes this early: the swap then waits for the refresh itself.
    static constexpr double kVsyncMargin = 0.002;

    // `cap`: the shell's and the game's frame-rate limit (<= 0: none beyond ours).
    explicit FramePacer(int cap = 0) : cap_(cap) {}
    void SetCap(int cap) { cap_ = cap; }
    // `vsync`: the swap waits for the display; `displayHz` its refresh rate (0: unknown).
    void SetVsync(bool vsync, int displayHz) {
        vsync_ = vsync;
        displayHz_ = displayHz;
    }

    // A key, a click, a wheel turn or a finger at `now` (seconds on any steady clock).
    void InputSeen(double now) { lastInput_ = now; }

    // The frames a second wanted for a frame starting at `now`.
    int TargetFps(double now, PaceHint hint) const;
    // Whether decoration that moves on its own (the previews' idle animation, the highlight
    // pulses) holds its pose for a frame starting at `now`: in battery mode while the field is
    // calm, so that a calm frame redraws only the turning field; and under a dialog or card left
    // open, untouched for kLeftOpenSeconds, so that it costs no more than the calm field. Anything
    // the player does lets it move again.
    bool HoldsDecoration(double now, PaceHint hint) const {
        return (hint.battery && Calm(now, hint)) || (hint.dialog && now - lastInput_ >= kLeftOpenSeconds);
    }
    // How long to sleep after a frame that began at `frameStart` and whose work ended at `now`.
    double SleepSeconds(double frameStart, double now, PaceHint hint) const;

private:
    bool Calm(double now, PaceHint hint) const { return hint.calm && now - lastInput_ >= kInputSettleSeconds; }
    // The display's rate where the swap follows it, else kActiveFps.
    int FullFps() const { return vsync_ && displayHz_ > 0 ? displayHz_ : kActiveFps; }

    int cap_ = 0;
    bool vsync_ = false;
    int displayHz_ = 0;
    double lastInput_ = -1e9;
};

}  // namespace app
