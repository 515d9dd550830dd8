/*
 * Pays the gold earned while away, once per display: the single amount by default, double for a
 * watched advert. Shown fixes the amount and marks it as owed, and every way out goes through Pay,
 * which settles the debt only the first time. Leaving by any route therefore neither loses the
 * gold nor pays it twice.
 */
#include "game/screens/UIMain_Offline.h"

#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/core/MessageCenter.h"
#include "game/core/MessageType.h"
#include "game/player/CHelperValue.h"
#include "game/player/OfflineEarnings.h"
#include "game/player/PlayerData.h"
#include "game/screens/FormControls.h"
#include "game/screens/RewardGrants.h"

namespace game {
namespace {

void SetCameraControl(bool on) {
    if (auto& hook = GameServices::Get().setCameraControl) hook(on);
}

}  // namespace

// Its advert is disposed of when it hides, not preloaded: the offer comes once per app start.
UIMain_Offline::UIMain_Offline()
    : UIAdOffer({.ad = EM_AdType::Offline, .event = EM_DataType::OfflineDbl, .preloadsOnHide = false}) {}

void UIMain_Offline::OnInit() {
    UIAdOffer::OnInit();
    FormControls find(GetNode(), "form " + GetUIName());
    Text_Value = find.Get<engine::ui::Text>("Text_Value");
    Text_Time = find.Get<engine::ui::Text>("Text_Time");
}

void UIMain_Offline::Shown() {
    SetCameraControl(false);
    AnimationScale(0.2f);
    const int seconds = OfflineEarnings::Seconds(PlayerData::Instance().Data());
    value = OfflineEarnings::Amount(seconds);
    // Set after the amount, since from here on any exit may pay it.
    m_bOwed = true;
    if (engine::ui::Text* t = Text_Value.Get()) t->SetText(CHelper::ValueToString(value));
    if (engine::ui::Text* t = Text_Time.Get()) t->SetText(OfflineEarnings::TimeText(seconds));
}

void UIMain_Offline::Hidden() {
    SetCameraControl(true);
    if (AdSdkMgr::IsInstanceValid())
        if (AdSdkMgr* sdk = AdSdkMgr::Instance()) sdk->DisposeAdsByType(EM_AdType::Offline);
    // Catches a close that has not paid yet; after a button or an advert has paid, this does
    // nothing.
    Pay(1);
}

void UIMain_Offline::OnBtnClick(const std::string& name, engine::Node*) {
    if (name.rfind("Btn_Reward", 0) == 0) {
        Pay(1);
        CloseUIForm();
    } else if (name.rfind("Btn_Double", 0) == 0) {
        WatchAdvert();
    }
}

void UIMain_Offline::Watched() { Pay(2); }

void UIMain_Offline::Failed() { Pay(1); }

void UIMain_Offline::OnApplicationPause(bool paused) {
    // A pause during a pending advert is left alone: paying the single amount now would settle the
    // debt and leave nothing for Watched to double.
    if (!paused || !m_bOwed || AdvertPending()) return;
    Pay(1);
    CloseUIForm();
}

void UIMain_Offline::OnApplicationQuit() {
    // An advert on screen at quit is never answered: the single amount is paid instead.
    Pay(1);
}

void UIMain_Offline::Pay(int times) {
    if (!m_bOwed) return;
    // Cleared before the gold is granted, so a call arriving during the payment finds nothing
    // owed. With 500 owed, Pay(2) grants 1000 and the Pay(1) from Hidden then adds nothing.
    m_bOwed = false;
    RewardGrants::Gold(value * times);
    MessageCenter::SendMessage(MessageType::Main_Updata_GoldStone);
}

}  // namespace game
