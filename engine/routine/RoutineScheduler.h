#pragma once
// Runs the routines of one scene. The scene calls StepFrame after the per-frame updates and
// StepEndOfFrame after the late updates; components start and stop their routines through it.
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine up to its first wait; keeps it if it is not done. Returns its id (0 if it
    // finished at once).
    uint64_t Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component* owner);

    void StepFrame();       // resumes Seconds waits that are due and NextFrame waits of earlier frames
    void StepEndOfFrame();  // resumes EndOfFrame waits
    size_t Count() const;

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool cancelled;
    };
    void Resume(size_t index);
    void Sweep();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int running_ = 0;
};

}  // namespace engine
