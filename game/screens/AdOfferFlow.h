#pragma once
// The advert half of a reward dialog, the same for every one of them: load the dialog's advert
// type with its handler when it is displayed, show it when the player asks (with the analytics
// event of the press), preload again without a handler when the dialog hides, and hand the
// handler each showing's answer at most once. A dialog that hid meanwhile gets no answer.
#include <optional>

#include "engine/scene/Object.h"
#include "game/core/KeyValueUpdate.h"
#include "game/services/AdSdkMgr.h"
#include "game/services/DataStatistical.h"
#include "game/services/EM_AdType.h"

namespace game {

class AdOfferFlow {
public:
    AdOfferFlow(EM_AdType type, EM_DataType event) : type_(type), event_(event) {}

    // The handler as the advert service keeps it: a member of a form, reached through a weak
    // handle, so a destroyed form is simply not called.
    template <class T>
    static AdSdkMgr::DelMessageDelivery Handler(T* form, void (T::*method)(const KeyValueUpdate*)) {
        engine::Weak<T> self(form);
        return [self, method](const KeyValueUpdate* kv) {
            if (T* f = self.Get()) (f->*method)(kv);
        };
    }

    // Display: an advert loads while the player reads the offer.
    void Load(AdSdkMgr::DelMessageDelivery handler);
    // The advert button: sets the handler, shows the advert, sends the press's analytics event
    // (also when no advert is loaded; then a tip says so and a new load starts). True when an
    // advert is on screen.
    bool Watch(AdSdkMgr::DelMessageDelivery handler);
    // Hiding: preloads the next advert and drops the pending handler; an advert still on screen
    // answers nobody.
    void Preload();
    // Hiding without a preload.
    void Forget() { asked_ = false; }
    // In the handler: the answer of the showing this dialog asked for (1 watched, 0 failed), or
    // none when it did not ask or was answered already.
    std::optional<int> Answer(const KeyValueUpdate* kv);
    bool Asked() const { return asked_; }

private:
    EM_AdType type_;
    EM_DataType event_;
    bool asked_ = false;
};

}  // namespace game
