#include "game/screens/AdOfferFlow.h"

#include "game/ui/UIManager.h"
#include "game/tables/TextKeys.h"

namespace game {

void AdOfferFlow::Load(AdSdkMgr::DelMessageDelivery handler) {
    if (AdSdkMgr* sdk = AdSdkMgr::Instance()) sdk->LoadRewardAd(type_, std::move(handler));
}

bool AdOfferFlow::Watch(AdSdkMgr::DelMessageDelivery handler) {
    AdSdkMgr* sdk = AdSdkMgr::Instance();
    bool shown = false;
    if (sdk) {
        sdk->SetAdRewardCallback(handler);
        shown = sdk->ShowRewardAd(type_);
    }
    if (shown) asked_ = true;
    if (DataStatistical* stats = DataStatistical::Instance()) stats->SendCustomEvent(event_);
    if (!shown) {
        // Nothing to show yet (still loading, or the network had none): the player is told, and
        // another load starts, so the same button works a moment later.
        if (UIManager* ui = UIManager::InstanceIfExists())
            ui->ShowHudCommonTip(texts::Get(tx::Ad_VideoNotReady), glm::vec2(0.0f), 2.0f);
        if (sdk) sdk->LoadRewardAd(type_, std::move(handler));
    }
    return shown;
}

void AdOfferFlow::Preload() {
    asked_ = false;
    if (AdSdkMgr* sdk = AdSdkMgr::Instance()) sdk->LoadRewardAd(type_, nullptr);
}

std::optional<int> AdOfferFlow::Answer(const KeyValueUpdate* kv) {
    if (!asked_) return std::nullopt;
    asked_ = false;
    const int* value = kv ? kv->ValueAs<int>() : nullptr;
    return value ? *value : 0;
}

}  // namespace game
