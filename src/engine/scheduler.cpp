#include "engine/scheduler.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/time.h"

namespace engine {

std::uint64_t RoutineClockFrame() { return Time::frameCount(); }
double RoutineClockTime() { return Time::timeAsDouble(); }

namespace {

Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}

bool WaitIsOver(const WaitState& w) {
    switch (w.kind) {
        case WaitKind::Start:
            return true;
        case WaitKind::Frame:
            return Time::frameCount() > w.sinceFrame;
        case WaitKind::Seconds:
            return Time::frameCount() > w.sinceFrame && Time::timeAsDouble() >= w.until;
        case WaitKind::Child:
            return false;
    }
    return false;
}

struct RunningScope {
    int& depth;
    explicit RunningScope(int& d) : depth(d) { ++depth; }
    ~RunningScope() { --depth; }
};

}  // namespace

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (Entry& e : routines_)
        if (e.root) e.root.destroy();
    routines_.clear();
    calls_.clear();
}

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) return {};
    RunningScope scope(running_);
    const std::uint64_t id = nextId_++;
    routines_.push_back(Entry{id, Ref<Behaviour>(&owner), routine.Release(), false});
    // Indices stay valid while running_ > 0: entries are only appended until the sweep.
    const std::size_t index = routines_.size() - 1;
    if (Advance(index)) routines_[index].stopped = true;
    return RoutineHandle{id};
}

// Resumes the innermost routine for as long as its wait is over. True when the root ended.
bool Scheduler::Advance(std::size_t index) {
    for (;;) {
        if (routines_[index].stopped) return false;
        const Routine::Handle root = routines_[index].root;
        Routine::Handle h = Innermost(root);
        if (!WaitIsOver(h.promise().wait)) return false;
        h.resume();
        if (!h.done()) continue;
        if (h == root) return true;
        Routine::Handle parent = h.promise().parent;
        parent.promise().child = {};
        parent.promise().wait = WaitState{WaitKind::Start, 0.0, 0};
        h.destroy();
    }
}

void Scheduler::Tick() {
    {
        RunningScope scope(running_);
        const std::size_t count = routines_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (routines_[i].stopped) continue;
            if (!routines_[i].owner) {
                routines_[i].stopped = true;
                continue;
            }
            if (Advance(i)) routines_[i].stopped = true;
        }
        FireDueCalls();
    }
    Sweep();
}

void Scheduler::FireDueCalls() {
    const double now = Time::timeAsDouble();
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].at > now) continue;
        calls_[i].cancelled = true;
        if (!calls_[i].owner) continue;
        auto fn = std::move(calls_[i].fn);
        fn();
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

void Scheduler::Sweep() {
    if (running_ > 0) return;
    for (Entry& e : routines_)
        if (e.stopped && e.root) {
            e.root.destroy();
            e.root = {};
        }
    std::erase_if(routines_, [](const Entry& e) { return !e.root; });
}

void Scheduler::Stop(RoutineHandle handle) {
    for (Entry& e : routines_)
        if (e.id == handle.id) e.stopped = true;
    Sweep();
}

void Scheduler::StopAllOf(const Behaviour& owner) {
    for (Entry& e : routines_)
        if (e.owner == &owner || !e.owner) e.stopped = true;
    Sweep();
}

void Scheduler::StopAllOnObject(const GameObject& object) {
    for (Entry& e : routines_) {
        Behaviour* b = e.owner.get();
        if (!b || &b->gameObject() == &object) e.stopped = true;
    }
    Sweep();
}

void Scheduler::Invoke(Behaviour& owner, std::function<void()> fn, double atTime) {
    calls_.push_back(DelayedCall{Ref<Behaviour>(&owner), atTime, std::move(fn), false});
}

void Scheduler::CancelInvokes(const Behaviour& owner) {
    for (DelayedCall& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

}  // namespace engine
