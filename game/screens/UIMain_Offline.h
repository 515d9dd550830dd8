#pragma once
// The offline earnings dialog "Main_Offline": pays the field's earnings per second for the time
// since the last save, once, or twice that for an advert. Shown by the bootstrap once per app
// start when the record was saved before and the clock is not behind that save. Whichever way
// the player leaves it (either button, the close button, the background, the back key, leaving
// the app, which saves and so renews the time the payment counts from) pays at least the single
// amount, and the record is saved right after paying, so a crash can neither lose the payment
// nor make it twice.
#include <gmpxx.h>

#include "game/screens/UIAdOffer.h"

namespace game {

class UIMain_Offline : public UIAdOffer {
public:
    UIMain_Offline();

    // Leaving the app with the dialog open: the single amount is paid (and the dialog closes),
    // since the save that follows starts the next offline span.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    const mpz_class& Amount() const { return value; }

protected:
    void OnInit() override;
    void OnBtnClick(const std::string& name, engine::Node* obj) override;
    void Shown() override;
    void Hidden() override;
    void Watched() override;
    void Failed() override;

private:
    // Pays `times` the amount, unless this showing paid already.
    void Pay(int times);

    engine::Weak<engine::ui::Text> Text_Value, Text_Time;
    mpz_class value;       // the single amount, fixed at display
    bool m_bOwed = false;  // displayed and not paid yet (not saved)
};

}  // namespace game
