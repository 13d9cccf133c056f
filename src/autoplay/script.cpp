/*
 * Drives nested coroutine scripts for a step, resuming the innermost live one each tick and
 * passing its end up to the script awaiting it, while one shared string holds what is awaited or
 * why it failed.
 */
#include "autoplay/script.h"

namespace autoplay {
namespace {

std::string& Waiting() {
    static std::string what;
    return what;
}

}  // namespace

void SetWaiting(std::string what) {
    Waiting() = std::move(what);
}

const std::string& CurrentWaiting() {
    return Waiting();
}

bool Fail(std::string reason) {
    Waiting() = std::move(reason);
    return false;
}

std::coroutine_handle<> Script::HandBack::await_suspend(Handle finished) noexcept {
    const Handle parent = finished.promise().parent;
    if (!parent) return std::noop_coroutine();
    // Cleared before the parent runs, or Resume would descend into a finished frame.
    parent.promise().child = {};
    if (finished.promise().result) return parent;
    // The frames stay where they are: each goes with the co_await expression of the one above.
    for (Handle h = parent; h; h = h.promise().parent) h.promise().ended = true;
    return std::noop_coroutine();
}

bool Script::Resume() {
    if (done()) return false;
    Handle h = handle_;
    while (h.promise().child) h = h.promise().child;
    h.resume();
    return !done();
}

StepStatus ScriptStep::Tick() {
    if (!started_) {
        started_ = true;
        // Replaces the previous step's text until this script sets its own.
        SetWaiting("the step did not finish");
        script_ = make_();
    }
    if (script_.Resume()) return StepStatus::Running;
    return script_.result() ? StepStatus::Done : StepStatus::Failed;
}

}  // namespace autoplay
