// Which collider pairs touch from one physics step to the next, and the callbacks that follow.
//
// Triggers: enter on the first step of an overlap, stay on every later step of it, exit on the
// first step without it, or at once when either collider leaves the world (disabled, destroyed,
// its object deactivated). Any trigger overlapping any collider counts, with or without a
// rigidbody. Solid pairs: collision enter when they first touch.
//
// Each side hears of it: the behaviours on the collider's object and on its rigidbody's object,
// with the other collider as argument. Disabled behaviours hear it too, so a callback can wake
// one. Events are gathered first and sent after, each re-checked, so a callback may destroy
// anything.
#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/physics/bullet_world.h"
#include "engine/ref.h"

namespace engine {

class Collider;
class Rigidbody;

class ContactEvents {
  public:
    // Velocity of a body before the step, so a collision reports how fast the two met.
    using VelocityOf = std::function<Vec3(const Rigidbody*)>;

    // After a step: works out what began, went on and ended, and sends it.
    void Update(const std::vector<ShapeContact>& contacts, const VelocityOf& velocityOf);
    // The collider leaves the world: its overlaps end now.
    void Forget(const Collider& collider);
    // While silent (a scene unloading) pairs are dropped without callbacks.
    void SetSilent(bool silent) { silent_ = silent; }

  private:
    struct Key {
        const Collider* a;
        const Collider* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Sides are kept in the order the pair first met; heard[i] says side i was told it began,
    // so it is owed the end.
    struct Pair {
        Key key{nullptr, nullptr};
        Ref<Collider> side[2];
        bool trigger = false;
        bool heard[2] = {false, false};
        std::uint64_t seen = 0;
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind = Kind::TriggerEnter;
        Key key{nullptr, nullptr};
        Ref<Collider> side[2];
        bool heard[2] = {false, false};               // exits: who is owed one
        ShapeContact contact;                         // enters: normal from side 1 towards side 0
        Vec3 velocity[2] = {Vec3(0.0f), Vec3(0.0f)};  // enters: before the step
    };
    static Event About(Kind kind, const Pair& pair);

    void Track(const ShapeContact& contact, const VelocityOf& velocityOf,
               std::vector<Event>& events);
    void Expire(std::vector<Event>& events);
    void RemoveAt(std::size_t index);
    void Send(const std::vector<Event>& events);
    void Send(const Event& event);
    void SendEnter(const Event& event);
    void SendStay(const Event& event);
    static void SendExit(const Event& event);
    Pair* Find(const Key& key);

    std::vector<Pair> pairs_;
    std::unordered_map<Key, std::size_t, KeyHash> index_;
    std::uint64_t step_ = 0;
    bool silent_ = false;
};

}  // namespace engine
