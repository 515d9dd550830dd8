/*
 * Counts adverts toward a bonus and runs the countdown alarm.
 */
#include "game/screens/AccOffer.h"

#include <algorithm>

#include "game/ui/UIManager.h"

namespace game::AccOffer {

void CountAdvert(int& count, const std::function<void(int)>& drawRow) {
    // The cap matters when the tip failed to open: the count stays at 5, and the next advert tries
    // again.
    count = std::min(count + 1, kCycle);
    drawRow(count);
    if (count < kCycle) return;
    UIManager* ui = UIManager::Instance();
    if (ui) ui->ShowUI(UIName::UIMain_RewardTip);
    if (ui && ui->CheckViewIsShowByName(UIName::UIMain_RewardTip)) count = 0;
}

void Refresh::Start(engine::Node* owner, std::function<void()> tick) {
    if (alarm_) return;
    alarm_ = AlarmMgr().SetAlarmByObj(kRefreshSeconds, true, owner, [tick = std::move(tick)](int) { tick(); });
}

void Refresh::Stop() {
    if (!alarm_) return;
    // Deactivated before removal, then released so that Start can set a new alarm.
    alarm_->bActive = false;
    AlarmMgr().RemoveAlarm(alarm_);
    alarm_.reset();
}

}  // namespace game::AccOffer
