#pragma once
// How many frames a second the desktop loop draws. Players leave an idle game open for hours,
// often on a laptop, so the loop draws fewer frames when nothing but the idle field moves (no
// dialog, no finger for a while) and fewer still in battery mode; while minimised it draws none
// (the loop waits on events). With vsync the swap waits for the display; without it the loop
// sleeps to the cap. Pure arithmetic on times given by the caller, so tests need no window.
namespace app {

// What the game says about the frame to come; read once per frame.
struct PaceHint {
    bool calm = false;     // only the idle field moves: no dialog open, nothing being dragged
    bool battery = false;  // the player's battery mode (the settings)
};

class FramePacer {
public:
    static constexpr int kActiveFps = 60;
    // The idle field turns a pixel or two a frame at these rates: slow enough not to need more.
    static constexpr int kCalmFps = 20;
    static constexpr int kBatteryFps = 30;
    static constexpr int kBatteryCalmFps = 10;
    // Input keeps the full rate this long after the last event: a flick's scroll runs on.
    static constexpr double kInputSettleSeconds = 2.0;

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
    // Whether decoration that moves on its own (the shop previews' idle animation) holds its pose
    // for a frame starting at `now`: in battery mode while the field is calm, so that a calm
    // frame redraws only the turning field. Anything the player does lets it move again.
    bool HoldsDecoration(double now, PaceHint hint) const { return hint.battery && Calm(now, hint); }
    // How long to sleep after a frame that began at `frameStart` and whose work ended at `now`;
    // 0 when the swap's own wait (vsync) already holds the rate.
    double SleepSeconds(double frameStart, double now, PaceHint hint) const;

private:
    bool Calm(double now, PaceHint hint) const { return hint.calm && now - lastInput_ >= kInputSettleSeconds; }

    int cap_ = 0;
    bool vsync_ = false;
    int displayHz_ = 0;
    double lastInput_ = -1e9;
};

}  // namespace app
