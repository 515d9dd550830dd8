#pragma once
// What the game asks of a rewarded-video advert network, and the events it hears back. On a
// phone an SDK binding implements it; the desktop and the headless runner use the simulated
// network. Every event is delivered on the main thread, from Pump, which the advert service
// calls once per frame with the frame's real (unscaled) seconds: game time stands still while
// an advert shows, the network's clock does not.
#include <memory>
#include <string>

namespace game {

// The advert slot one load asks for.
struct AdSlot {
    std::string codeId;  // the placement id of the advert type
    bool supportDeepLink = true;
    int imageWidth = 1080, imageHeight = 1920;
    std::string rewardName;  // declared reward, shown by the network
    int rewardAmount = 0;
    std::string userId = "user123";
    std::string mediaExtra = "media_extra";
    bool vertical = true;
};

// Events of one shown advert.
class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerify(bool verified, int amount, const std::string& name) = 0;
};

// App-download events of an advert that offers an app (log lines only).
class AppDownloadListener {
public:
    virtual ~AppDownloadListener() = default;
    virtual void OnIdle() = 0;
    virtual void OnDownloadActive(long total, long current, const std::string& file, const std::string& app) = 0;
    virtual void OnDownloadPaused(long total, long current, const std::string& file, const std::string& app) = 0;
    virtual void OnDownloadFailed(long total, long current, const std::string& file, const std::string& app) = 0;
    virtual void OnDownloadFinished(long total, const std::string& file, const std::string& app) = 0;
    virtual void OnInstalled(const std::string& file, const std::string& app) = 0;
};

// A loaded advert: shown at most once. Showing hands the interaction listener over to the
// network, so the advert object may be released as soon as it is shown.
class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;
    virtual void SetRewardAdInteractionListener(std::unique_ptr<RewardAdInteractionListener> listener) = 0;
    virtual void SetDownloadListener(std::unique_ptr<AppDownloadListener> listener) = 0;
    virtual void ShowRewardVideoAd() = 0;
};

// The result of one load request.
class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::unique_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoTemplateAdLoad() = 0;
    virtual void OnRewardVideoCached() = 0;
};

// The network's advert loader.
class AdNative {
public:
    virtual ~AdNative() = default;
    // The listener is told exactly once (OnError or OnRewardVideoAdLoad, then maybe cached).
    virtual void LoadRewardVideoAd(const AdSlot& slot, std::unique_ptr<RewardVideoAdListener> listener) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void RequestPermissionIfNecessary() {}
    virtual std::unique_ptr<AdNative> CreateAdNative() = 0;
    // Delivers the events that fell due; `realSeconds` is the frame's unscaled duration.
    virtual void Pump(float realSeconds) = 0;
};

}  // namespace game
