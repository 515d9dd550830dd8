#pragma once
// Deferred steps written as C++20 coroutines. A component starts a routine with StartRoutine; the
// routine runs at once up to its first co_await and then resumes on later frames:
//   co_await WaitSeconds{1.0f};  // after one second of game time (stops while the time scale is 0)
//   co_await NextFrame{};        // in the next frame's routine step
//   co_await EndOfFrame{};       // after this frame's late updates, before destruction
// A routine belongs to its component and is stopped when the component is disabled, deactivated
// or destroyed.
#include <coroutine>
#include <exception>

namespace engine {

enum class RoutineWait { None, Seconds, NextFrame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double wakeAt = 0.0;   // game time at which a Seconds wait ends
        long frameOfWait = 0;  // frame in which the wait began (NextFrame resumes in a later one)

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine to the scheduler, which then owns it.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_ = nullptr;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
