#pragma once
// Alarm timers on game time. Owners ask for an alarm instead of counting time themselves; the
// bootstrap advances every alarm once a frame with the frame's game-time delta, so alarms follow
// the time scale (battle acceleration, pause). Removal is deferred to the end of an update so that
// callbacks may remove any alarm, their own included.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "game/core/Singleton.h"

namespace game {

class CTimeAlarmMgr {
public:
    class CAlarm {
    public:
        int nIdx = 0;             // position in the active list during the current update
        float fAlarmTime = 0.0f;  // period in game seconds
        float fCurTick = 0.0f;    // seconds left until it fires
        bool bLoop = false;
        bool bActive = true;
        std::function<void(int)> pCallback;
        engine::Weak<engine::Node> objTarget;
        bool bCheckTarget = false;  // dies silently once objTarget is destroyed
    };
    // The handle an owner keeps and passes back to RemoveAlarm.
    using Alarm = std::shared_ptr<CAlarm>;

    Alarm SetAlarm(float fTime, bool bLoop, std::function<void(int)> pAction);
    Alarm SetAlarmByObj(float fTime, bool bLoop, engine::Node* objTarget, std::function<void(int)> pAction);
    void RemoveAlarm(const Alarm& pAlarm);
    void OnUpdate(float delta);

    size_t ActiveCount() const { return listActiveAlarm.size(); }

private:
    void Tick(CAlarm& alarm, float delta);

    std::vector<Alarm> listActiveAlarm;
    std::vector<Alarm> listWaitDestroyAlarm;
};

// The process-wide alarm manager.
inline CTimeAlarmMgr& AlarmMgr() { return Singleton<CTimeAlarmMgr>::Instance(); }

}  // namespace game
