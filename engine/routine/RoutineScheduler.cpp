/*
 * Owns the coroutine frames of started routines and resumes them when their recorded wait is over.
 * Start runs a routine to its first wait; after that the two step methods pick the due entries and
 * pass them to Resume. Stopping only marks an entry as cancelled. Sweep frees the marked frames
 * once no routine is running, because a routine may stop itself or its caller from inside its own
 * body.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

uint64_t RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    // Ids start at 1, which leaves 0 free to mean that no routine is running.
    uint64_t id = nextId_++;
    entries_.push_back(Entry{id, owner, h, false});
    Resume(entries_.size() - 1);
    // The routine may have started others (appending) or finished; report 0 when it is gone.
    for (auto& e : entries_)
        if (e.id == id) return e.cancelled ? 0 : id;
    return 0;
}

void RoutineScheduler::Resume(size_t index) {
    Routine::Handle h = entries_[index].handle;
    uint64_t id = entries_[index].id;
    // Clears the old wait so that a finished or newly suspended routine is not judged by it.
    h.promise().wait = RoutineWait::None;
    ++running_;
    h.resume();
    --running_;
    // The vector may have grown while the routine ran; find the entry again by id.
    for (auto& e : entries_) {
        if (e.id != id) continue;
        // The final suspend keeps a finished frame alive, so marking it here is what gets it
        // destroyed by Sweep.
        if (h.done()) e.cancelled = true;
        break;
    }
    // When routine A starts B, running_ goes 1, 2, 1, and the sweep waits until A itself has
    // returned.
    if (running_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](Entry& e) {
        if (!e.cancelled) return false;
        if (e.handle) e.handle.destroy();
        return true;
    });
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id) e.cancelled = true;
    if (running_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
    if (running_ == 0) Sweep();
}

void RoutineScheduler::StepFrame() {
    const double now = Time::GameTime();
    const long frame = Time::FrameCount();
    // Routines started during this pass wait for the next one: the pass covers the entries that
    // existed when it began.
    std::vector<uint64_t> due;
    for (auto& e : entries_) {
        if (e.cancelled) continue;
        auto& p = e.handle.promise();
        // Even WaitSeconds{0} begun in frame 7 resumes in frame 8 at the earliest. The small
        // tolerance absorbs rounding in the summed time.
        if ((p.wait == RoutineWait::Seconds && now >= p.wakeAt - 1e-9 && frame > p.frameOfWait) ||
            (p.wait == RoutineWait::NextFrame && frame > p.frameOfWait))
            due.push_back(e.id);
    }
    // Ids are kept instead of indexes because Resume can grow or shrink entries_. Looking each one
    // up again also skips a routine that an earlier one has just stopped.
    for (uint64_t id : due) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].id == id && !entries_[i].cancelled) {
                Resume(i);
                break;
            }
        }
    }
}

void RoutineScheduler::StepEndOfFrame() {
    // There is no frame check, so a wait begun in this frame's updates ends in the same frame. A
    // routine that waits again during this pass is not in the list and stays until the next pass.
    std::vector<uint64_t> due;
    for (auto& e : entries_)
        if (!e.cancelled && e.handle.promise().wait == RoutineWait::EndOfFrame) due.push_back(e.id);
    for (uint64_t id : due) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].id == id && !entries_[i].cancelled) {
                Resume(i);
                break;
            }
        }
    }
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (!e.cancelled) ++n;
    return n;
}

}  // namespace engine
