// Runs timed routines and delayed calls on the frame loop, each tied to the behaviour that
// started it. Routines of an object stop when it is destroyed or deactivated; delayed calls stop
// when it is destroyed.
#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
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
    // Routines still running (stopped ones wait for the sweep).
    std::size_t RoutineCount() const;
    void Clear();
    // Frees the frames of stopped routines and forgets them; a no-op while a routine runs.
    void Sweep();

private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<Behaviour> owner;
        std::uint32_t ownerSlot = 0;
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
    Entry* FindEntry(std::uint64_t id);
    void StopEntry(Entry& entry);
    void StopAllOfSlot(std::uint32_t ownerSlot);
    void FireDueCalls();

    std::vector<Entry> routines_;  // in start order, so sorted by id
    // Ids of each owner's routines not yet swept, keyed by the owner's slot: stopping an
    // object's routines must not walk every routine (a scene unload stops thousands).
    std::unordered_map<std::uint32_t, std::vector<std::uint64_t>> byOwner_;
    std::vector<DelayedCall> calls_;
    std::uint64_t nextId_ = 1;
    int running_ = 0;  // depth of Tick/Start; frames are freed only outside it
    bool sweepNeeded_ = false;
};

}  // namespace engine
