/*
 * Counts each alarm down by the update's delta, calls its callback once the remainder reaches
 * zero, then refills the countdown or marks the alarm inactive. Finished alarms and those handed
 * to RemoveAlarm share one waiting list. The end of OnUpdate empties it, so the active list does
 * not shrink while the ticking pass walks it by index.
 */
#include "game/core/CTimeAlarmMgr.h"

#include <algorithm>

namespace game {

CTimeAlarmMgr::Alarm CTimeAlarmMgr::SetAlarm(float fTime, bool bLoop, std::function<void(int)> pAction) {
    auto alarm = std::make_shared<CAlarm>();
    alarm->fAlarmTime = fTime;
    alarm->fCurTick = fTime;
    alarm->bLoop = bLoop;
    alarm->pCallback = std::move(pAction);
    listActiveAlarm.push_back(alarm);
    return alarm;
}

CTimeAlarmMgr::Alarm CTimeAlarmMgr::SetAlarmByObj(float fTime, bool bLoop, engine::Node* objTarget,
                                                  std::function<void(int)> pAction) {
    Alarm alarm = SetAlarm(fTime, bLoop, std::move(pAction));
    alarm->objTarget = objTarget;
    // A null weak reference alone cannot tell "never had a target" from "target destroyed"; this
    // flag makes Tick treat null as the latter.
    alarm->bCheckTarget = true;
    return alarm;
}

void CTimeAlarmMgr::RemoveAlarm(const Alarm& pAlarm) {
    // Queuing leaves bActive set, so the alarm can still fire before the sweep reaches it.
    if (pAlarm) listWaitDestroyAlarm.push_back(pAlarm);
}

void CTimeAlarmMgr::Tick(CAlarm& alarm, float delta) {
    if (!alarm.bActive) return;
    if (alarm.bCheckTarget && !alarm.objTarget) {
        alarm.bActive = false;
        return;
    }
    alarm.fCurTick -= delta;
    if (alarm.fCurTick > 0.0f) return;
    if (alarm.pCallback) alarm.pCallback(alarm.nIdx);
    // Overshoot is dropped: with a 1.0 s period and 0.3 s deltas the alarm fires after 1.2 s, then
    // restarts from 1.0.
    if (alarm.bLoop)
        alarm.fCurTick = alarm.fAlarmTime;
    else
        alarm.bActive = false;
}

void CTimeAlarmMgr::OnUpdate(float delta) {
    if (listActiveAlarm.empty() && listWaitDestroyAlarm.empty()) return;
    // Last to first over the alarms that existed when the pass began; alarms set by callbacks
    // are appended behind it and first ticked next update.
    for (int i = static_cast<int>(listActiveAlarm.size()) - 1; i >= 0; --i) {
        Alarm alarm = listActiveAlarm[static_cast<size_t>(i)];  // keeps it alive through its callback
        alarm->nIdx = i;
        Tick(*alarm, delta);
        if (!alarm->bActive) listWaitDestroyAlarm.push_back(alarm);
    }
    if (listWaitDestroyAlarm.empty()) return;
    for (int i = static_cast<int>(listWaitDestroyAlarm.size()) - 1; i >= 0; --i) {
        const Alarm& doomed = listWaitDestroyAlarm[static_cast<size_t>(i)];
        // An alarm may be queued twice, as when a one-shot's callback removes itself; the second
        // lookup finds nothing and is skipped.
        auto it = std::find(listActiveAlarm.begin(), listActiveAlarm.end(), doomed);
        if (it != listActiveAlarm.end()) listActiveAlarm.erase(it);
        listWaitDestroyAlarm.pop_back();
    }
}

}  // namespace game
