#pragma once
// The frame every reward dialog shares around its AdOfferFlow: a pop-up whose "Text_Content"
// and "Text_Tip" carry the offer's two setting texts (when it has them), whose advert loads while
// it is shown and plays from its advert button, and which hears each answer it asked for once.
// After a watched or failed video a one-shot offer closes; a repeating one (the acceleration
// offers) loads the next advert and stays. The gold, stone, airship, sweep, offline earnings and
// both acceleration dialogs derive from it.
#include <string>

#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/screens/AdOfferFlow.h"
#include "game/ui/UIBase.h"

namespace engine::ui {
class Text;
}

namespace game {

class UIAdOffer : public UIBase {
public:
    // Shown: the dialog's own refresh (Shown), then its advert loads.
    void Display() final;
    // Hidden: the dialog's own clean-up (Hidden); a one-shot offer then preloads its next advert,
    // a repeating one only forgets the answer it waited for.
    void Hiding() final;
    // The advert service's answer; one this dialog did not ask for is ignored.
    void AdReward(const KeyValueUpdate* kv);

protected:
    // What differs between the offers, fixed per dialog class.
    struct Offer {
        EM_AdType ad;
        EM_DataType event;  // the analytics event of a press on the button
        UIShowType showType = UIShowType::ReverseChange;
        // The setting texts of "Text_Content" and "Text_Tip"; a dialog without them has neither.
        const std::string* content = nullptr;
        const std::string* tip = nullptr;
        const char* button = "Btn_Ad";  // the advert button
        bool repeats = false;           // stays open for the next advert
        bool preloadsOnHide = true;     // a one-shot offer that hides loads its next advert
    };
    explicit UIAdOffer(const Offer& offer) : offer_(offer), flow_(offer.ad, offer.event) {}

    // Base first in the dialogs' own OnInit: the layer, the show rule and the two texts.
    void OnInit() override;
    // The advert button plays the advert; a dialog with other buttons handles them first.
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    // The advert the player asked for was watched to its end: pay.
    virtual void Watched() = 0;
    // The advert the player asked for failed or was cut short, before a one-shot offer closes.
    virtual void Failed() {}
    // The dialog's own part of Display, after the base's and before the advert loads.
    virtual void Shown() {}
    // The dialog's own part of Hiding, after the base's (its shown listeners are gone already).
    virtual void Hidden() {}
    // The advert button's press: the advert plays, or a tip says it is not ready yet.
    void WatchAdvert();
    // An advert was asked for and has not answered yet.
    bool AdvertPending() const { return flow_.Asked(); }

    engine::Weak<engine::ui::Text> Text_Content, Text_Tip;

private:
    AdSdkMgr::DelMessageDelivery Handler() { return AdOfferFlow::Handler(this, &UIAdOffer::AdReward); }

    Offer offer_;
    AdOfferFlow flow_;
};

}  // namespace game
