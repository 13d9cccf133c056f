/*
 * Start runs a routine at once up to its first unfinished wait and records it; Tick then advances
 * the recorded ones, fires due calls and sweeps. Resumed code may call back in to start or stop
 * routines, so running_ counts the nesting and frames are only marked as stopped while it is above
 * zero. The sweep that ends Tick destroys those frames and drops their ids from the owner index.
 * Lists are walked by index, since a callback may append and move the storage.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/time.h"

namespace engine {

std::uint64_t RoutineClockFrame() { return Time::frameCount(); }
double RoutineClockTime() { return Time::timeAsDouble(); }

namespace {

// Follows the chain of awaited children to the routine whose own wait decides whether the chain
// can go on.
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
            // The frame test makes even WaitForSeconds of 0 last until the next frame, so a loop
            // around it cannot spin forever inside one Advance.
            return Time::frameCount() > w.sinceFrame &&
                   Time::timeAsDouble() + Time::timeSlack >= w.until;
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

// The lists are emptied before frames are destroyed, because destructors of a frame's locals may
// call the scheduler and must not meet half-freed entries.
void Scheduler::Clear() {
    std::vector<Entry> entries;
    entries.swap(routines_);
    byOwner_.clear();
    calls_.clear();
    for (Entry& e : entries)
        if (Routine::Handle h = std::exchange(e.root, {})) h.destroy();
}

// The id comes back even if the routine ended within this call; stopping it later then does
// nothing. An empty routine gives id 0, which no entry has.
RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) return {};
    RunningScope scope(running_);
    const std::uint64_t id = nextId_++;
    routines_.push_back(Entry{id, Ref<Behaviour>(&owner), owner.SlotIndex(), routine.Release(), false});
    byOwner_[owner.SlotIndex()].push_back(id);
    // Indices stay valid while running_ > 0: entries are only appended until the sweep.
    const std::size_t index = routines_.size() - 1;
    if (Advance(index)) StopEntry(routines_[index]);
    return RoutineHandle{id};
}

// Resumes the innermost routine for as long as its wait is over. True when the root ended.
bool Scheduler::Advance(std::size_t index) {
    for (;;) {
        // Checked again each round, since the code just resumed may have stopped its own routine.
        if (routines_[index].stopped) return false;
        const Routine::Handle root = routines_[index].root;
        Routine::Handle h = Innermost(root);
        if (!WaitIsOver(h.promise().wait)) return false;
        h.resume();
        // Not finished means it suspended on a new wait or attached a child. A fresh child's wait
        // is Start, so the next round runs it in the same tick.
        if (!h.done()) continue;
        if (h == root) return true;
        Routine::Handle parent = h.promise().parent;
        // The child is detached before it is destroyed, or the parent's promise would destroy it a
        // second time. The Start wait lets the parent carry on in this same loop, without losing a
        // frame.
        parent.promise().child = {};
        parent.promise().wait = WaitState{WaitKind::Start, 0.0, 0};
        h.destroy();
    }
}

void Scheduler::Tick() {
    {
        RunningScope scope(running_);
        // Routines started during this tick already ran inside Start, so they are left for the
        // next one.
        const std::size_t count = routines_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (routines_[i].stopped) continue;
            if (!routines_[i].owner || Advance(i)) StopEntry(routines_[i]);
        }
        FireDueCalls();
    }
    // Must come after the scope above closes, as Sweep returns early while running_ is above zero.
    Sweep();
}

void Scheduler::FireDueCalls() {
    const double now = Time::timeAsDouble() + Time::timeSlack;
    // Calls added by a firing call wait for the next tick, even if already due. Due calls fire in
    // the order they were added, not by time.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].at > now) continue;
        calls_[i].cancelled = true;
        if (!calls_[i].owner) continue;
        // Moved out first, because the function may call Invoke and reallocate calls_ while it
        // runs.
        auto fn = std::move(calls_[i].fn);
        fn();
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

std::size_t Scheduler::RoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const Entry& e) { return !e.stopped; }));
}

Scheduler::Entry* Scheduler::FindEntry(std::uint64_t id) {
    // Ids only grow and erasing keeps the order, so a binary search works.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    return it != routines_.end() && it->id == id ? &*it : nullptr;
}

// Marks the routine stopped and frees its frame at once, unless a routine is running (the frame
// may be the one running); the sweep frees it then.
void Scheduler::StopEntry(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    sweepNeeded_ = true;
    if (running_ > 0) return;
    // The frame's locals may start routines as they die, so the entry is let go of first.
    if (Routine::Handle h = std::exchange(entry.root, {})) h.destroy();
}

void Scheduler::Sweep() {
    if (running_ > 0 || !sweepNeeded_) return;
    // Cleared before any frame dies, so a stop made by a dying frame's locals can ask for another
    // sweep.
    sweepNeeded_ = false;
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].stopped && routines_[i].root)
            std::exchange(routines_[i].root, {}).destroy();
    // An empty root marks entries freed here or directly by StopEntry; both leave the owner index
    // before they are erased.
    for (const Entry& e : routines_) {
        if (e.root) continue;
        auto owner = byOwner_.find(e.ownerSlot);
        if (owner == byOwner_.end()) continue;
        std::erase(owner->second, e.id);
        if (owner->second.empty()) byOwner_.erase(owner);
    }
    std::erase_if(routines_, [](const Entry& e) { return !e.root; });
}

void Scheduler::Stop(RoutineHandle handle) {
    if (Entry* e = FindEntry(handle.id)) StopEntry(*e);
}

void Scheduler::StopAllOfSlot(std::uint32_t ownerSlot) {
    auto owner = byOwner_.find(ownerSlot);
    if (owner == byOwner_.end()) return;
    const std::vector<std::uint64_t> ids = owner->second;  // stopping may start others
    for (std::uint64_t id : ids)
        if (Entry* e = FindEntry(id)) StopEntry(*e);
}

void Scheduler::StopAllOf(const Behaviour& owner) { StopAllOfSlot(owner.SlotIndex()); }

void Scheduler::StopAllOnObject(const GameObject& object) {
    std::vector<std::uint32_t> slots;  // a dying frame may add components to the object
    for (const auto& component : object.components()) slots.push_back(component->SlotIndex());
    for (std::uint32_t slot : slots) StopAllOfSlot(slot);
}

void Scheduler::Invoke(Behaviour& owner, std::function<void()> fn, double atTime) {
    calls_.push_back(DelayedCall{Ref<Behaviour>(&owner), atTime, std::move(fn), false});
}

void Scheduler::CancelInvokes(const Behaviour& owner) {
    // Only marked, because FireDueCalls may be walking the list; it erases marked calls when done.
    for (DelayedCall& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

}  // namespace engine
