/*
 * Loads reward adverts, shows one at a time and reports each result through a callback. A load
 * request ends in OnLoaded, which stores the advert by type; ShowRewardAd takes it out and stops
 * the game clock, and the close event restores the clock and sends the answer. The network's
 * events come from the Pump call in Update, so nothing moves on without it. The callback must be
 * set before ShowRewardAd, which copies it for that showing.
 */
#include "game/services/AdSdkMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/BuildSettings.h"
#include "game/services/SimulatedAdNetwork.h"
#include "game/player/StatsRecorder.h"

namespace game {
namespace {

AdSdkMgr::NetworkFactory& Factory() {
    // A local static is built on first use, so the factory can be set however early that happens.
    static AdSdkMgr::NetworkFactory factory;
    return factory;
}

}  // namespace

// --- listeners -----------------------------------------------------------------------------------

class AdSdkMgr::RewardVideoAdListener : public game::RewardVideoAdListener {
public:
    // The type is kept here because the load events don't carry it. The service is held by
    // reference and must outlive the listener.
    RewardVideoAdListener(AdSdkMgr& sdk, EM_AdType type) : sdk(sdk), type(type) {}
    void OnError(int, const std::string& message) override { sdk.OnLoadFailed(type, message); }
    void OnRewardVideoAdLoad(std::unique_ptr<RewardVideoAd> ad) override { sdk.OnLoaded(type, std::move(ad)); }
    void OnRewardVideoTemplateAdLoad() override {}
    void OnRewardVideoCached() override { engine::Log::Info("OnRewardVideoCached"); }

    AdSdkMgr& sdk;
    EM_AdType type;
};

// Only closing and a video error reach the service. The verify event is just logged and has no say
// in whether the reward is given.
class AdSdkMgr::RewardAdInteractionListener : public game::RewardAdInteractionListener {
public:
    explicit RewardAdInteractionListener(AdSdkMgr& sdk) : sdk(sdk) {}
    void OnAdShow() override { engine::Log::Info("rewardVideoAd show"); }
    void OnAdVideoBarClick() override { engine::Log::Info("rewardVideoAd bar click"); }
    void OnAdClose() override {
        engine::Log::Info("rewardVideoAd close");
        sdk.OnShownClosed();
    }
    void OnVideoComplete() override { engine::Log::Info("rewardVideoAd complete"); }
    void OnVideoError() override {
        engine::Log::Error("rewardVideoAd error");
        sdk.OnShownVideoError();
    }
    void OnRewardVerify(bool verified, int amount, const std::string& name) override {
        engine::Log::Info(std::string("verify:") + (verified ? "True" : "False") + " amount:" + std::to_string(amount) +
                          " name:" + name);
    }

    AdSdkMgr& sdk;
};

class AdSdkMgr::AppDownloadListener : public game::AppDownloadListener {
public:
    explicit AppDownloadListener(AdSdkMgr& sdk) : sdk(sdk) {}
    void OnIdle() override {}
    void OnDownloadActive(long, long, const std::string&, const std::string&) override {
        engine::Log::Info("下载中，点击下载区域暂停");
    }
    void OnDownloadPaused(long, long, const std::string&, const std::string&) override {
        engine::Log::Info("下载暂停，点击下载区域继续");
    }
    void OnDownloadFailed(long, long, const std::string&, const std::string&) override {
        engine::Log::Error("下载失败，点击下载区域重新下载");
    }
    void OnDownloadFinished(long, const std::string&, const std::string&) override {
        engine::Log::Info("下载完成，点击下载区域重新下载");
    }
    void OnInstalled(const std::string&, const std::string&) override {
        engine::Log::Info("安装完成，点击下载区域打开");
    }

    AdSdkMgr& sdk;
};

// --- the service ---------------------------------------------------------------------------------

void AdSdkMgr::SetNetworkFactory(NetworkFactory factory) { Factory() = std::move(factory); }

bool AdSdkMgr::IsShowingNow() {
    if (!IsInstanceValid()) return false;
    AdSdkMgr* sdk = Instance();
    return sdk && sdk->IsShowing();
}

void AdSdkMgr::Awake() {
    GetNode()->SetDontDestroyOnLoad(true);
    // The factory is read once, here, so one set later does not affect this instance. Without a
    // factory the simulated network is used.
    m_Network = Factory() ? Factory()() : std::make_unique<SimulatedAdNetwork>();
}

void AdSdkMgr::OnDestroy() {
    // A showing advert dies with the service; the game's clock must not stay stopped.
    if (m_bShowing) engine::Time::SetTimeScale(m_fTimeScaleBefore);
    // Adverts and loader come from the network, so they are released before it.
    dicRewardAd.clear();
    adNative.reset();
    m_Network.reset();
    Singleton2<AdSdkMgr>::OnDestroy();
}

AdNative& AdSdkMgr::Native() {
    if (!adNative) adNative = m_Network->CreateAdNative();
    return *adNative;
}

void AdSdkMgr::Init() {
    m_Network->RequestPermissionIfNecessary();
    // Drops the adverts held so far, so the request below is not refused because of an old one.
    dicRewardAd.clear();
    LoadRewardAd(EM_AdType::Offline, nullptr);
}

void AdSdkMgr::LoadRewardAd(EM_AdType type, DelMessageDelivery callback) {
    const int n = static_cast<int>(type);
    if (n >= kAdTypeFirst && n <= kAdTypeLast) {
        const auto& placements = BuildSettings::Get().adPlacements;
        auto it = placements.find(AdTypeName(type));
        // A type without a placement still sends its request, with an empty id.
        LoadRewardAd(type, it == placements.end() ? std::string() : it->second, AdRewardName(type),
                     AdRewardCount(type));
    }
    // There is one pending callback for all types. Each call replaces it, even with null or when
    // the type is out of range and nothing was requested.
    handel = std::move(callback);
}

void AdSdkMgr::LoadRewardAd(EM_AdType type, const std::string& codeId, const std::string& name, int count) {
    if (auto it = dicRewardAd.find(type); it != dicRewardAd.end()) {
        engine::Log::Error("广告已经加载");
        // ShowRewardAd leaves an empty entry behind, so the key alone does not mean an advert is
        // ready; only a real one stops the request.
        if (it->second) return;
    }
    // One request per type at a time: a second would only replace the first one's advert.
    if (m_Loading.count(type)) return;
    AdSlot slot;
    slot.codeId = codeId;
    slot.rewardName = name;
    slot.rewardAmount = count;
    // Marked before the call, so an answer given during it would find the mark and clear it.
    m_Loading.insert(type);
    Native().LoadRewardVideoAd(slot, std::make_unique<RewardVideoAdListener>(*this, type));
}

void AdSdkMgr::OnLoaded(EM_AdType type, std::unique_ptr<RewardVideoAd> ad) {
    m_Loading.erase(type);
    engine::Log::Info("OnRewardVideoAdLoad");
    // Listeners are attached before the advert is stored, so ShowRewardAd can't pick up one that
    // has none.
    ad->SetRewardAdInteractionListener(std::make_unique<RewardAdInteractionListener>(*this));
    ad->SetDownloadListener(std::make_unique<AppDownloadListener>(*this));
    dicRewardAd[type] = std::move(ad);
}

void AdSdkMgr::OnLoadFailed(EM_AdType type, const std::string& message) {
    // Nothing is retried here, but with the mark gone a later LoadRewardAd can ask again.
    m_Loading.erase(type);
    engine::Log::Error("OnRewardError: " + message);
}

void AdSdkMgr::SetAdRewardCallback(DelMessageDelivery callback) { handel = std::move(callback); }

bool AdSdkMgr::ShowRewardAd(EM_AdType type) {
    auto it = dicRewardAd.find(type);
    if (it == dicRewardAd.end() || !it->second) {
        engine::Log::Error("请先加载广告");
        return false;
    }
    if (m_bShowing) {
        // The advert on screen covers every button; only a script can get here.
        engine::Log::Warning("an advert is already showing; the next one waits");
        return false;
    }
    // Taking the advert out makes sure it is shown once; the type then needs a new load.
    std::unique_ptr<RewardVideoAd> ad = std::move(it->second);
    m_bShowing = true;
    m_ShowingType = type;
    // Copied, so a callback set for another load while this advert shows does not receive its
    // answer.
    m_ShowingHandel = handel;
    m_bVideoError = false;
    // Whatever speed the game ran at comes back on closing: a scale of 2 returns to 2, not to 1.
    // All of this is in place before the show call, in case that call already raises events.
    m_fTimeScaleBefore = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    ad->ShowRewardVideoAd();
    return true;
}

void AdSdkMgr::OnShownClosed() {
    // The clock is restored only for an advert that stopped it; the answer below is sent either
    // way.
    if (m_bShowing) {
        engine::Time::SetTimeScale(m_fTimeScaleBefore);
        m_bShowing = false;
    }
    BroadcastAdClose();
}

void AdSdkMgr::BroadcastAdClose() {
    // A video that failed to play was not watched: its screen is told 0 and grants nothing.
    KeyValueUpdate payload(kRewardKey, m_bVideoError ? 0 : 1);
    // Only an advert that was really shown and played without an error is counted.
    if (!m_bVideoError && m_ShowingType != EM_AdType::None) StatsRecorder::RecordAdvert();
    // With no showing on record the pending callback is used instead.
    DelMessageDelivery callback = m_ShowingType != EM_AdType::None ? std::move(m_ShowingHandel) : std::move(handel);
    m_ShowingHandel = nullptr;
    m_ShowingType = EM_AdType::None;
    m_bVideoError = false;
    handel = nullptr;
    // Called last, when all showing state is cleared, so the callback may set a new callback or
    // show another advert without having it wiped afterwards.
    if (callback) callback(&payload);
}

// Drops a stored advert only. A request still under way goes on and stores its advert when it
// arrives.
void AdSdkMgr::DisposeAdsByType(EM_AdType type) { dicRewardAd.erase(type); }

std::string AdSdkMgr::AdState(EM_AdType type) const {
    // Checked first, so a type whose last advert was used up and is being replaced reads
    // "loading".
    if (m_Loading.count(type)) return "loading";
    auto it = dicRewardAd.find(type);
    return it != dicRewardAd.end() && it->second ? "loaded" : "none";
}

void AdSdkMgr::Update() {
    // Load results and reward callbacks run inside this call. Scaled time would be zero during an
    // advert, and the network's clock would never reach its end.
    if (m_Network) m_Network->Pump(engine::Time::UnscaledDeltaTime());
}

}  // namespace game
