#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>

namespace platform {

class Component;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Seconds, EndOfFrame, PhysicsStep };

// A timed routine: a C++20 coroutine owned by a component. It is started with
// Component::startRoutine, which runs its first step at once.
class Routine {
public:
    struct promise_type {
        Component* owner = nullptr;
        std::uint64_t id = 0;
        std::string name;
        WaitKind wait = WaitKind::None;
        std::int64_t deadline = 0;        // ticks, for Seconds
        std::uint64_t frameOfWait = 0;    // frame in which the wait began
        std::uint64_t stepOfWait = 0;     // physics step count when the wait began
        bool stopped = false;
        bool running = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

// Identifies a started routine; stopping a finished or stale one is harmless.
// It is "set" from the start call on, whether or not the routine still runs.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
// Records the wait in the routine's promise; the scheduler reads it back.
void beginWait(Routine::promise_type& p, WaitKind kind, double seconds);
}

template <WaitKind K>
struct Wait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::beginWait(h.promise(), K, seconds); }
    void await_resume() const noexcept {}
};

// co_await NextFrame{};  co_await Seconds{1.5};  co_await EndOfFrame{};  co_await PhysicsStep{};
using NextFrame = Wait<WaitKind::NextFrame>;
using EndOfFrame = Wait<WaitKind::EndOfFrame>;
using PhysicsStep = Wait<WaitKind::PhysicsStep>;
struct Seconds : Wait<WaitKind::Seconds> {
    explicit Seconds(double s) : Wait<WaitKind::Seconds>{s} {}
};

}  // namespace platform
