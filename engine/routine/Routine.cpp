/*
 * Each await_suspend records in the coroutine's promise what the routine waits for;
 * RoutineScheduler later reads that record to decide when to resume it.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = RoutineWait::Seconds;
    // An absolute deadline: a wait of 1.5 begun at game time 10 ends at 11.5.
    p.wakeAt = Time::GameTime() + seconds;
    p.frameOfWait = Time::FrameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = RoutineWait::NextFrame;
    p.frameOfWait = Time::FrameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = RoutineWait::EndOfFrame;
    p.frameOfWait = Time::FrameCount();
}

}  // namespace engine
