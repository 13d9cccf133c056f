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

bool Script::Resume() {
    if (done()) return false;
    Handle h = handle_;
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    h.resume();
    // A finished child hands back to its parent on the same tick, up the chain; the child's
    // frame goes with the parent's co_await expression.
    for (;;) {
        Handle last = handle_;
        while (last.promise().child) last = last.promise().child;
        if (!last.done() || !last.promise().parent) break;
        Handle parent = last.promise().parent;
        parent.promise().child = {};
        parent.resume();
    }
    return !done();
}

StepStatus ScriptStep::Tick() {
    if (!started_) {
        started_ = true;
        SetWaiting("the step did not finish");
        script_ = make_();
    }
    if (script_.Resume()) return StepStatus::Running;
    return script_.result() ? StepStatus::Done : StepStatus::Failed;
}

}  // namespace autoplay
