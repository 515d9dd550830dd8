#pragma once
// The advert network of the desktop and the headless runner, where there is none: loads answer
// after a delay (or fail with "no fill"), and a shown advert is a full-screen overlay that plays
// for a watch length and then closes, the way the chosen mode says:
//   complete    plays to the end, verifies the reward and closes itself (the runner's default)
//   close-early the player skips after about half a second
//   fail        a video error after about half a second, then the close
//   no-fill     every load fails with "no fill"
//   manual      the player watches, may skip, and closes with the button after the countdown
//               (the window's default; Esc skips or closes)
// The load delay, the watch length and the fill rate are settings of Config/Build.json; the mode
// and the watch length can be overridden for the whole process (the runner's `ad` command).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/services/AdNetwork.h"

namespace game {

class AdOverlay;

class SimulatedAdNetwork : public AdNetwork {
public:
    enum class Mode { Complete, CloseEarly, Fail, NoFill, Manual };

    static std::optional<Mode> ModeByName(const std::string& name);
    static const char* ModeName(Mode mode);
    // The mode when nothing overrides it: the wiring picks it per shell.
    static void SetDefaultMode(Mode mode);
    // Process-wide overrides (kept across restarts of the game in one run).
    static void OverrideMode(Mode mode, std::optional<float> watchSeconds);
    static void ClearOverrides();
    static Mode CurrentMode();
    static float WatchSeconds();

    static constexpr float kEarlySeconds = 0.5f;  // skip or failure of close-early and fail

    ~SimulatedAdNetwork() override;
    std::unique_ptr<AdNative> CreateAdNative() override;
    void Pump(float realSeconds) override;

    // --- what the simulated adverts and the overlay call
    void QueueLoad(const AdSlot& slot, std::unique_ptr<RewardVideoAdListener> listener);
    void BeginShow(const AdSlot& slot, std::unique_ptr<RewardAdInteractionListener> listener);
    // The overlay's skip (before the end of the video) or close (after it) button, or Esc.
    void PlayerCloses();
    bool IsShowing() const { return showing_ != nullptr; }

private:
    struct PendingLoad {
        AdSlot slot;
        std::unique_ptr<RewardVideoAdListener> listener;
        float left = 0.0f;
    };
    struct Showing {
        AdSlot slot;
        std::unique_ptr<RewardAdInteractionListener> listener;
        Mode mode = Mode::Complete;
        float watch = 0.0f;
        float elapsed = 0.0f;
        bool shownSent = false;
        bool completed = false;
        bool closeAsked = false;
        engine::Weak<AdOverlay> overlay;
    };

    void StepShowing(float realSeconds);
    void Complete(Showing& s);
    void FinishShowing();

    std::vector<PendingLoad> loads_;
    std::unique_ptr<Showing> showing_;
};

}  // namespace game
