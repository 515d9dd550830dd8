#pragma once
// What the two acceleration offers (the battle's "Level_Acclerate" and the field's "Main_AdAcc")
// share besides the advert: the cycle of adverts whose last pays the level's bonus stone
// through the reward tip, and the countdown label refreshed while the dialog is shown.
#include <functional>

#include "engine/scene/Node.h"
#include "game/core/CTimeAlarmMgr.h"

namespace game::AccOffer {

inline constexpr int kCycle = 5;                // adverts toward the bonus stone
inline constexpr float kRefreshSeconds = 0.2f;  // game seconds between countdown refreshes

// One more advert of the cycle in `count` (at most kCycle), drawn by `drawRow`. A full cycle
// opens the reward tip, and starts again only when the tip really opened; the row keeps its
// marks until the tip closes.
void CountAdvert(int& count, const std::function<void(int)>& drawRow);

// The countdown's alarm: `tick` every kRefreshSeconds while it runs, and never after `owner`
// is destroyed.
class Refresh {
public:
    // Starts the alarm unless it runs already.
    void Start(engine::Node* owner, std::function<void()> tick);
    // Safe when it is not running, and from within `tick`.
    void Stop();
    bool Running() const { return static_cast<bool>(alarm_); }

private:
    CTimeAlarmMgr::Alarm alarm_;
};

}  // namespace game::AccOffer
