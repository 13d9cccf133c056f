// A scripted step written as a coroutine: it runs one slice per tick, suspending at `co_await
// NextTick{}`, and may await other scripts (taps, drags, waits) which run to their end first.
// A script ends with `co_return true` when done or `co_return Fail(reason)`. Awaiting a script
// that fails ends the awaiting script too, and so on up to the step, keeping the reason the
// failing script gave: a call site reads `co_await TapWhenShown(name);` and goes on only if the
// tap was made.
// Scripts take their arguments by value, so they hold nothing of the call site's. GCC 12
// destroys a closure or an aggregate built inside a `co_await` expression twice (a string or a
// class with constructors is safe), so no script takes an aggregate that owns something, and
// Until turns away conditions that do.
#pragma once
#include <coroutine>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "autoplay/autoplay_step.h"

namespace autoplay {

class Script {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // At its end a script hands back to the script awaiting it, on the same tick, or ends the
    // whole chain when it failed.
    struct HandBack {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    // Whether a script may take a parameter of this type (see the note at the top).
    template <typename T>
    static constexpr bool kSafeParameter =
        !std::is_aggregate_v<T> || std::is_trivially_destructible_v<T>;

    struct promise_type {
        template <typename... Params>
        promise_type(const Params&...) noexcept {
            static_assert((kSafeParameter<Params> && ...),
                          "a script's aggregate parameter may own nothing");
        }
        bool result = false;
        bool ended = false;  // a script it awaited failed; it is never resumed again
        Handle child;        // the script this one awaits
        Handle parent;       // the script awaiting this one
        Script get_return_object() { return Script(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        HandBack final_suspend() noexcept { return {}; }
        void return_value(bool ok) { result = ok; }
        void unhandled_exception() { result = false; }
    };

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

    // Awaiting a script makes it the awaiting script's child; it starts on the same tick. The
    // awaiting script goes on only once the child has succeeded.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        awaiting.promise().child = handle_;
        handle_.promise().parent = awaiting;
        return handle_;
    }
    void await_resume() const noexcept {}

    // Runs the innermost live script up to its next suspension; false once the whole is over.
    bool Resume();
    bool done() const { return !handle_ || handle_.done() || handle_.promise().ended; }
    bool result() const { return handle_ && handle_.done() && handle_.promise().result; }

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
