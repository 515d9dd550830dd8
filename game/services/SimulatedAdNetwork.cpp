/*
 * Plays out adverts in time with Pump, which gives each queued load its answer after a delay and
 * then steps the one advert that may be showing. A filled load yields an advert object; showing it
 * moves its listener into the network, which calls it from there until the close. The mode decides
 * how a load is answered and how a showing ends. Advert objects and the loader keep a plain
 * reference to the network, so it must outlive their use.
 */
#include "game/services/SimulatedAdNetwork.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/services/AdOverlay.h"
#include "game/services/BuildSettings.h"

namespace game {
namespace {

// Kept outside the network object, so the overrides outlast any one network. An empty optional
// means that nothing overrides the default.
struct Config {
    SimulatedAdNetwork::Mode defaultMode = SimulatedAdNetwork::Mode::Complete;
    std::optional<SimulatedAdNetwork::Mode> mode;
    std::optional<float> watch;
};

Config& Settings() {
    static Config config;
    return config;
}

struct ModeRow {
    SimulatedAdNetwork::Mode mode;
    const char* name;
};
constexpr ModeRow kModes[] = {
    {SimulatedAdNetwork::Mode::Complete, "complete"}, {SimulatedAdNetwork::Mode::CloseEarly, "close-early"},
    {SimulatedAdNetwork::Mode::Fail, "fail"},         {SimulatedAdNetwork::Mode::NoFill, "no-fill"},
    {SimulatedAdNetwork::Mode::Manual, "manual"},
};

constexpr int kNoFillCode = 20001;

// The loader hands every request to the network, which answers from Pump.
class SimulatedAdNative : public AdNative {
public:
    explicit SimulatedAdNative(SimulatedAdNetwork& network) : network_(network) {}
    void LoadRewardVideoAd(const AdSlot& slot, std::unique_ptr<RewardVideoAdListener> listener) override {
        network_.QueueLoad(slot, std::move(listener));
    }

private:
    SimulatedAdNetwork& network_;
};

class SimulatedRewardVideoAd : public RewardVideoAd {
public:
    SimulatedRewardVideoAd(SimulatedAdNetwork& network, AdSlot slot) : network_(network), slot_(std::move(slot)) {}
    void SetRewardAdInteractionListener(std::unique_ptr<RewardAdInteractionListener> listener) override {
        listener_ = std::move(listener);
    }
    void SetDownloadListener(std::unique_ptr<AppDownloadListener> listener) override {
        download_ = std::move(listener);
    }
    void ShowRewardVideoAd() override {
        // The first showing moves the listener out, so a second call finds null and does nothing.
        // The listener must therefore be set before showing.
        if (!listener_) return;  // shown once only
        network_.BeginShow(slot_, std::move(listener_));
    }

private:
    SimulatedAdNetwork& network_;
    AdSlot slot_;
    std::unique_ptr<RewardAdInteractionListener> listener_;
    std::unique_ptr<AppDownloadListener> download_;  // the simulated adverts offer no app
};

}  // namespace

std::optional<SimulatedAdNetwork::Mode> SimulatedAdNetwork::ModeByName(const std::string& name) {
    for (const ModeRow& row : kModes)
        if (name == row.name) return row.mode;
    return std::nullopt;
}

const char* SimulatedAdNetwork::ModeName(Mode mode) {
    for (const ModeRow& row : kModes)
        if (row.mode == mode) return row.name;
    return "complete";
}

void SimulatedAdNetwork::SetDefaultMode(Mode mode) { Settings().defaultMode = mode; }

void SimulatedAdNetwork::OverrideMode(Mode mode, std::optional<float> watchSeconds) {
    Settings().mode = mode;
    // Without a watch length an earlier override of it stays in force; only ClearOverrides removes
    // it.
    if (watchSeconds) Settings().watch = std::max(0.0f, *watchSeconds);
}

void SimulatedAdNetwork::ClearOverrides() {
    Settings().mode.reset();
    Settings().watch.reset();
}

SimulatedAdNetwork::Mode SimulatedAdNetwork::CurrentMode() { return Settings().mode.value_or(Settings().defaultMode); }

float SimulatedAdNetwork::WatchSeconds() { return Settings().watch.value_or(BuildSettings::Get().adWatchSeconds); }

// Takes down an overlay that is still open, since it was opened with a reference to this network.
// The listener gets no OnAdClose here.
SimulatedAdNetwork::~SimulatedAdNetwork() {
    if (showing_)
        if (AdOverlay* overlay = showing_->overlay.Get()) overlay->Close();
}

std::unique_ptr<AdNative> SimulatedAdNetwork::CreateAdNative() { return std::make_unique<SimulatedAdNative>(*this); }

void SimulatedAdNetwork::QueueLoad(const AdSlot& slot, std::unique_ptr<RewardVideoAdListener> listener) {
    loads_.push_back({slot, std::move(listener), BuildSettings::Get().adLoadDelay});
}

void SimulatedAdNetwork::BeginShow(const AdSlot& slot, std::unique_ptr<RewardAdInteractionListener> listener) {
    if (showing_) return;  // one advert at a time, as on a phone
    showing_ = std::make_unique<Showing>();
    showing_->slot = slot;
    showing_->listener = std::move(listener);
    // Mode and watch length are fixed at the start, so an override made during an advert affects
    // the next one only.
    showing_->mode = CurrentMode();
    showing_->watch = WatchSeconds();
    showing_->overlay = AdOverlay::Open(*this, slot.rewardName, showing_->mode == Mode::Manual);
}

void SimulatedAdNetwork::PlayerCloses() {
    // Only a request: the next step closes the overlay and calls the listener, so neither happens
    // inside the caller's own input handling.
    if (showing_) showing_->closeAsked = true;
}

void SimulatedAdNetwork::Pump(float realSeconds) {
    // Answers due this frame; a listener may queue a new load, which waits for a later frame.
    std::vector<PendingLoad> due;
    // Due loads leave loads_ before any listener runs, because a push_back from QueueLoad could
    // invalidate the iterator. With a delay of 0.5 and frames of 0.2, left goes 0.3, 0.1, -0.1, so
    // the third Pump answers.
    for (auto it = loads_.begin(); it != loads_.end();) {
        it->left -= realSeconds;
        if (it->left <= 0.0f) {
            due.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingLoad& load : due) {
        const float fill = BuildSettings::Get().adFill;
        // A fill of 1 or the no-fill mode settles the answer without drawing a random number.
        const bool filled = CurrentMode() != Mode::NoFill && (fill >= 1.0f || engine::Random::Global().Value() < fill);
        if (!filled) {
            load.listener->OnError(kNoFillCode, "no fill");
            continue;
        }
        load.listener->OnRewardVideoAdLoad(std::make_unique<SimulatedRewardVideoAd>(*this, load.slot));
        load.listener->OnRewardVideoCached();
    }
    // Comes after the answers, so an advert shown from a load listener gets its first step in this
    // same Pump.
    if (showing_) StepShowing(realSeconds);
}

void SimulatedAdNetwork::StepShowing(float realSeconds) {
    Showing& s = *showing_;
    // The first step only announces the advert; its frame time is not counted, since that time
    // passed before the advert was on screen.
    if (!s.shownSent) {
        s.shownSent = true;
        s.listener->OnAdShow();
    } else {
        s.elapsed += realSeconds;
    }
    // An advert shorter than the early limit ends at its own length: a watch of 0.2 gives 0.2, not
    // 0.5.
    const float early = std::min(kEarlySeconds, s.watch);
    switch (s.mode) {
        case Mode::CloseEarly:
            if (s.elapsed >= early) s.closeAsked = true;
            break;
        case Mode::Fail:
            if (s.elapsed >= early) {
                s.listener->OnVideoError();
                s.closeAsked = true;
            }
            break;
        case Mode::Manual:
            // A manual advert stays up after its end until the player closes it, so completed
            // keeps the reward from being verified again each frame. A skip before the end reaches
            // the close without Complete.
            if (s.elapsed >= s.watch && !s.completed) Complete(s);
            break;
        case Mode::Complete:
        case Mode::NoFill:  // loaded before the network stopped filling: it plays as usual
            if (s.elapsed >= s.watch) {
                Complete(s);
                s.closeAsked = true;
            }
            break;
    }
    if (AdOverlay* overlay = s.overlay.Get()) overlay->SetRemaining(std::max(0.0f, s.watch - s.elapsed), s.completed);
    if (s.closeAsked) FinishShowing();
}

void SimulatedAdNetwork::Complete(Showing& s) {
    s.completed = true;
    s.listener->OnVideoComplete();
    s.listener->OnRewardVerify(true, s.slot.rewardAmount, s.slot.rewardName);
}

void SimulatedAdNetwork::FinishShowing() {
    // Moved out first, so showing_ is already null when OnAdClose runs and the listener can start
    // another advert. The local owner keeps the listener alive until its call returns.
    std::unique_ptr<Showing> done = std::move(showing_);
    if (AdOverlay* overlay = done->overlay.Get()) overlay->Close();
    done->listener->OnAdClose();
}

}  // namespace game
