#pragma once
// The frame of the two acceleration offers (the battle's "Level_Acclerate" and the field's
// "Main_AdAcc"): a repeating advert offer with the countdown "Text_Time" refreshed while the
// acceleration runs, a row of marks under "Slider/Progress" lit for the adverts of the cycle
// (drawn again on "Main_AccCount_Reset", when the reward tip closed) and the level's bonus stone.
// Each keeps its own clock, its own way of lighting a mark and its own payment.
#include <string>
#include <vector>

#include "game/screens/AccOffer.h"
#include "game/screens/UIAdOffer.h"
#include "game/tables/TableRecords.h"

namespace game {

class UIAccOffer : public UIAdOffer {
public:
    // "Main_AccCount_Reset": the reward tip closed, the row shows the new cycle.
    void RefreshProgress(const KeyValueUpdate* kv);

    bool RefreshRunning() const { return refresh.Running(); }

protected:
    // `stoneText` is the control that carries the bonus stone.
    UIAccOffer(const Offer& offer, const char* stoneText) : UIAdOffer(offer), stoneText_(stoneText) {}

    void OnInit() override;
    void OnDestroy() override;
    // The countdown, the row and the stone of the level selected; the refresh runs while the
    // acceleration does.
    void Shown() override;
    void Hidden() override;

    // Seconds of this acceleration left (0 or less when none runs).
    virtual int Remaining() const = 0;
    // The adverts of the cycle so far.
    virtual int AdvertCount() const = 0;
    // The first `lit` marks of the row lit, the rest dark.
    virtual void DrawRow(int lit) = 0;

    void WriteTime();
    // Refreshes the countdown every AccOffer::kRefreshSeconds until the acceleration is over.
    void StartRefresh();

    std::vector<engine::Weak<engine::Node>> tranProgress;  // the marks under "Slider/Progress"

private:
    const char* stoneText_;
    engine::Weak<engine::ui::Text> Text_Time, Text_Stone;
    const SceneLevelInfo* levelInfo = nullptr;  // the selected level, taken at display
    AccOffer::Refresh refresh;
};

}  // namespace game
