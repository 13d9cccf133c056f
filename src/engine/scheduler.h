// Runs timed routines and delayed calls on the frame loop, each tied to the behaviour that
// started it. Routines of an object stop when it is destroyed or deactivated; delayed calls stop
// when it is destroyed.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Behaviour;
class GameObject;

class Scheduler {
public:
    ~Scheduler();
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Behaviour& owner);
    void StopAllOnObject(const GameObject& object);
    void Invoke(Behaviour& owner, std::function<void()> fn, double atTime);
    void CancelInvokes(const Behaviour& owner);

    // Resumes every routine whose wait is over and fires due calls.
    void Tick();
    std::size_t RoutineCount() const { return routines_.size(); }
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<Behaviour> owner;
        Routine::Handle root;
        bool stopped = false;
    };
    struct DelayedCall {
        Ref<Behaviour> owner;
        double at = 0.0;
        std::function<void()> fn;
        bool cancelled = false;
    };
    bool Advance(std::size_t index);
    void Sweep();
    void FireDueCalls();

    std::vector<Entry> routines_;
    std::vector<DelayedCall> calls_;
    std::uint64_t nextId_ = 1;
    int running_ = 0;  // depth of Tick/Start; frames are freed only outside it
};

}  // namespace engine
