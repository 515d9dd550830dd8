#pragma once
// The rewarded-advert service between the screens and the advert network: it loads one advert
// per type ahead of time, shows a loaded one when a screen asks, and calls the screen back with
// ("AdReward", 1) when the advert closes (0 when the video failed). The screens decide what the
// reward is. While an advert shows, game time stands still (time scale 0; restored just before
// the close is delivered), as it does on a phone whose game is covered by the advert.
//
// One callback is pending for the whole service: every LoadRewardAd and SetAdRewardCallback
// replaces it. Showing an advert captures the pending callback for that showing, so a later
// load (the start-up preloads, another screen) cannot take the reward away from the screen
// that asked for it.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/core/KeyValueUpdate.h"
#include "game/core/Singleton.h"
#include "game/services/AdNetwork.h"
#include "game/services/EM_AdType.h"

namespace game {

class AdSdkMgr : public Singleton2<AdSdkMgr> {
public:
    // The reward callback; an empty one is "none".
    using DelMessageDelivery = std::function<void(const KeyValueUpdate*)>;
    using NetworkFactory = std::function<std::unique_ptr<AdNetwork>()>;

    static constexpr const char* kRewardKey = "AdReward";

    // Where adverts come from (tests install a fake); by default the simulated network.
    static void SetNetworkFactory(NetworkFactory factory);
    // True while an advert covers the game (false when there is no service).
    static bool IsShowingNow();

    void Init();
    // For types 1-9 loads an advert of the type (unless one is loaded); in every case then makes
    // `callback` (maybe none) the pending callback.
    void LoadRewardAd(EM_AdType type, DelMessageDelivery callback);
    void LoadRewardAd(EM_AdType type, const std::string& codeId, const std::string& name, int count);
    void SetAdRewardCallback(DelMessageDelivery callback);
    // Shows the loaded advert of the type; false (and "请先加载广告" on the log) when none is.
    bool ShowRewardAd(EM_AdType type);
    // The shown advert closed: delivers ("AdReward", value) to the captured callback.
    void BroadcastAdClose();
    void DisposeAdsByType(EM_AdType type);

    // --- what the runner's state report and the tests read
    // "none", "loading" or "loaded".
    std::string AdState(EM_AdType type) const;
    bool IsShowing() const { return m_bShowing; }
    EM_AdType ShowingType() const { return m_ShowingType; }
    bool HasPendingCallback() const { return static_cast<bool>(handel); }

    void Update() override;

    // Listener objects handed to the network; each holds the service.
    class RewardVideoAdListener;
    class RewardAdInteractionListener;
    class AppDownloadListener;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoaded(EM_AdType type, std::unique_ptr<RewardVideoAd> ad);
    void OnLoadFailed(EM_AdType type, const std::string& message);
    void OnShownVideoError() { m_bVideoError = true; }
    void OnShownClosed();
    AdNative& Native();

    std::unique_ptr<AdNetwork> m_Network;
    std::unique_ptr<AdNative> adNative;
    std::map<EM_AdType, std::unique_ptr<RewardVideoAd>> dicRewardAd;  // null entry: shown, not reloaded
    std::set<EM_AdType> m_Loading;                                    // requests in flight
    DelMessageDelivery handel;                                        // the pending callback
    // The showing advert, if any.
    bool m_bShowing = false;
    EM_AdType m_ShowingType = EM_AdType::None;
    DelMessageDelivery m_ShowingHandel;
    bool m_bVideoError = false;
    float m_fTimeScaleBefore = 1.0f;
};

}  // namespace game
