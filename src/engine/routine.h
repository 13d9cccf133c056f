// Timed routines on C++20 coroutines. A routine is a member function returning Routine that
// co_awaits WaitForSeconds (scaled game time), NextFrame, or another Routine (runs it to its end).
// After any co_await, objects must be looked up again through their Refs.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { Start, Frame, Seconds, Child };

struct WaitState {
    WaitKind kind = WaitKind::Start;
    double until = 0.0;            // scaled time at which a Seconds wait ends
    std::uint64_t sinceFrame = 0;  // frame in which the routine suspended
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;   // owned; runs before this routine resumes
        std::coroutine_handle<promise_type> parent;  // not owned

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child until it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            child.promise().parent = parent;
            parent.promise().child = child;
            parent.promise().wait.kind = WaitKind::Child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Current frame and scaled time, for the awaiters.
std::uint64_t RoutineClockFrame();
double RoutineClockTime();

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::Seconds, RoutineClockTime() + seconds, RoutineClockFrame()};
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::Frame, 0.0, RoutineClockFrame()};
    }
    void await_resume() const noexcept {}
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
