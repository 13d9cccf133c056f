// A scripted step written as a coroutine: it runs one slice per tick, suspending at `co_await
// NextTick{}`, and may await other scripts (taps, drags, waits) which run to their end first.
// A script ends with `co_return true` when done or `co_return false` after Fail(reason).
#pragma once
#include <coroutine>
#include <functional>
#include <string>
#include <utility>

#include "autoplay/autoplay_step.h"

namespace autoplay {

class Script {
  public:
    struct promise_type {
        bool result = false;
        std::coroutine_handle<promise_type> child;   // the script this one awaits
        std::coroutine_handle<promise_type> parent;  // the script awaiting this one
        Script get_return_object() {
            return Script(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_value(bool ok) { result = ok; }
        void unhandled_exception() { result = false; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Script() = default;
    explicit Script(Handle h) : handle_(h) {}
    Script(Script&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Script& operator=(Script&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script() { Destroy(); }

    // Awaiting a script makes it the awaiting script's child; it starts on the same tick.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        awaiting.promise().child = handle_;
        handle_.promise().parent = awaiting;
        return handle_;
    }
    bool await_resume() const noexcept { return handle_.promise().result; }

    // Runs the innermost live script up to its next suspension; false once the whole is over.
    bool Resume();
    bool done() const { return !handle_ || handle_.done(); }
    bool result() const { return handle_ && handle_.promise().result; }

  private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Suspends the script until the next tick.
struct NextTick {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

// What the running script waits for or why it failed, for the plan's one-line reason.
void SetWaiting(std::string what);
const std::string& CurrentWaiting();
// Records the reason; the script then returns false.
bool Fail(std::string reason);

// A step made of a script.
class ScriptStep : public AutoplayStep {
  public:
    ScriptStep(std::function<Script()> make, float timeoutSeconds)
        : make_(std::move(make)), timeout_(timeoutSeconds) {}
    StepStatus Tick() override;
    float TimeoutSeconds() const override { return timeout_; }
    std::string Waiting() const override { return CurrentWaiting(); }

  private:
    std::function<Script()> make_;
    Script script_;
    bool started_ = false;
    float timeout_;
};

}  // namespace autoplay
