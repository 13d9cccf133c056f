/*
 * Turns each step's contact list into enter, stay and exit callbacks by comparing it with the
 * pairs remembered from earlier steps. Update raises the step number, Track stamps or adds pairs,
 * Expire drops those left unstamped, and only then are events sent, exits first. pairs_ holds the
 * pairs without gaps while index_ maps each key to its slot, so the two must change together.
 * Events carry their own copy of the sides, because callbacks may alter the pair list during
 * sending.
 */
#include "engine/physics/contact_events.h"

#include <algorithm>
#include <functional>

#include "engine/behaviour.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Solid contacts this close already count as touching; Bullet keeps them a hair apart.
constexpr float kTouchSlop = 0.005f;

bool Overlapping(const ShapeContact& t) {
    return t.distance < 0.0f;
}

// The objects that hear of a collider's contacts: its own, and its rigidbody's.
std::vector<Ref<GameObject>> Listeners(const Collider& collider) {
    std::vector<Ref<GameObject>> out{&collider.gameObject()};
    const Rigidbody* body = collider.attachedRigidbody();
    // Without this check, a collider on the same object as its body would be told twice.
    if (body && &body->gameObject() != &collider.gameObject())
        out.emplace_back(&body->gameObject());
    return out;
}

bool Listening(const GameObject* object) {
    return object && object->activeInHierarchy() && !object->destroying;
}

using Call = std::function<void(Behaviour&, Collider&)>;

// Calls call(behaviour, other) on every awake behaviour that hears of self's contact, while
// other lives.
void Notify(const Collider& self, const Ref<Collider>& other, const Call& call) {
    for (const Ref<GameObject>& object : Listeners(self)) {
        if (!Listening(object.get())) continue;
        // Gathered into a separate list first, since a callback may add or remove components and
        // upset a loop over components() itself.
        std::vector<Ref<Behaviour>> behaviours;
        for (const auto& component : object->components())
            if (auto* b = dynamic_cast<Behaviour*>(component.get())) behaviours.emplace_back(b);
        for (const Ref<Behaviour>& b : behaviours) {
            // Checked before each call, because the previous callback may have destroyed other or
            // deactivated this object.
            if (!other || !Listening(object.get())) break;
            if (b && b->awoken && !b->destroyed) call(*b, *other);
        }
    }
}

void TriggerEnter(Behaviour& b, Collider& other) {
    b.OnTriggerEnter(other);
}
void TriggerStay(Behaviour& b, Collider& other) {
    b.OnTriggerStay(other);
}
void TriggerExit(Behaviour& b, Collider& other) {
    b.OnTriggerExit(other);
}

// Tells side i of the two, with the other as argument, while both live.
void NotifySide(const Ref<Collider> (&side)[2], int i, const Call& call) {
    if (side[0] && side[1]) Notify(*side[i], side[1 - i], call);
}

Collision CollisionFor(Collider& self, Collider& other, const ShapeContact& contact, Vec3 normal,
                       Vec3 selfVelocity, Vec3 otherVelocity) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.transform = &other.transform();
    c.gameObject = &other.gameObject();
    // With self moving at 2 and other at -3 along an axis, this gives -5.
    c.relativeVelocity = otherVelocity - selfVelocity;
    c.contacts.push_back({contact.point, normal, contact.distance, &self, &other});
    return c;
}

}  // namespace

std::size_t ContactEvents::KeyHash::operator()(const Key& k) const {
    const std::size_t a = std::hash<const void*>()(k.a);
    return a ^ (std::hash<const void*>()(k.b) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

void ContactEvents::Update(const std::vector<ShapeContact>& contacts,
                           const VelocityOf& velocityOf) {
    ++step_;
    std::vector<Event> events;
    for (const ShapeContact& contact : contacts) Track(contact, velocityOf, events);
    std::vector<Event> exits;
    Expire(exits);
    // Tracking has already run, so the pair list stays current. A pair that begins while silent
    // has no side marked heard, and so gets no stay or exit later.
    if (silent_) return;
    Send(exits);
    Send(events);
}

ContactEvents::Event ContactEvents::About(Kind kind, const Pair& pair) {
    Event e;
    e.kind = kind;
    e.key = pair.key;
    e.side[0] = pair.side[0];
    e.side[1] = pair.side[1];
    e.heard[0] = pair.heard[0];
    e.heard[1] = pair.heard[1];
    return e;
}

void ContactEvents::Track(const ShapeContact& contact, const VelocityOf& velocityOf,
                          std::vector<Event>& events) {
    // Ordering by address gives both orders of a pair the same key. std::less<> orders even
    // unrelated pointers, which plain < does not promise.
    const Key key{std::min(contact.a, contact.b, std::less<>()),
                  std::max(contact.a, contact.b, std::less<>())};
    if (Pair* pair = Find(key)) {
        if (pair->seen == step_) return;                     // another manifold of the same pair
        // Returning without a stamp lets a later manifold of this pair that does overlap keep it
        // alive; otherwise Expire ends it. A solid pair, once begun, is kept by any reported
        // contact, even beyond kTouchSlop.
        if (pair->trigger && !Overlapping(contact)) return;  // near but apart: it ends
        pair->seen = step_;
        if (pair->trigger) events.push_back(About(Kind::TriggerStay, *pair));
        return;
    }
    const bool trigger = contact.a->isTrigger() || contact.b->isTrigger();
    // At distance 0.003 a solid pair begins but a trigger pair does not.
    if (trigger ? !Overlapping(contact) : contact.distance > kTouchSlop) return;
    Pair pair;
    pair.key = key;
    // Sides follow the contact's order, not the key's, so that its normal still points towards
    // side 0.
    pair.side[0] = contact.a;
    pair.side[1] = contact.b;
    pair.trigger = trigger;
    pair.seen = step_;
    pairs_.push_back(pair);
    index_[key] = pairs_.size() - 1;
    Event e = About(trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair);
    e.contact = contact;
    for (int i = 0; i < 2; ++i) {
        const Rigidbody* body = pair.side[i]->attachedRigidbody();
        e.velocity[i] = body ? velocityOf(body) : Vec3(0.0f);
    }
    events.push_back(e);
}

void ContactEvents::Expire(std::vector<Event>& exits) {
    // Runs backwards because RemoveAt fills the freed slot with the last pair, which this loop has
    // already visited. The reverse below puts the exits back in list order.
    for (std::size_t i = pairs_.size(); i-- > 0;) {
        const Pair& p = pairs_[i];
        if (p.seen == step_) continue;
        if (p.trigger) exits.push_back(About(Kind::TriggerExit, p));
        RemoveAt(i);
    }
    std::reverse(exits.begin(), exits.end());
}

// Pairs are removed before any exit is sent, so a callback that leads back here cannot send the
// same exit twice.
void ContactEvents::Forget(const Collider& collider) {
    std::vector<Event> exits;
    for (std::size_t i = pairs_.size(); i-- > 0;) {
        const Pair& p = pairs_[i];
        if (p.key.a != &collider && p.key.b != &collider) continue;
        if (p.trigger) exits.push_back(About(Kind::TriggerExit, p));
        RemoveAt(i);
    }
    std::reverse(exits.begin(), exits.end());
    if (!silent_) Send(exits);
}

// Moves the last pair into the gap: with four pairs, removing slot 1 brings slot 3 there and
// points its key at 1. The key is erased first, while the slot still holds it.
void ContactEvents::RemoveAt(std::size_t index) {
    index_.erase(pairs_[index].key);
    if (index + 1 != pairs_.size()) {
        pairs_[index] = std::move(pairs_.back());
        index_[pairs_[index].key] = index;
    }
    pairs_.pop_back();
}

// The pointer holds only until pairs_ changes, so it must be fetched again after a callback.
ContactEvents::Pair* ContactEvents::Find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

void ContactEvents::Send(const std::vector<Event>& events) {
    for (const Event& e : events) Send(e);
}

void ContactEvents::Send(const Event& e) {
    switch (e.kind) {
        case Kind::TriggerEnter:
        case Kind::CollisionEnter:
            SendEnter(e);
            break;
        case Kind::TriggerStay:
            SendStay(e);
            break;
        case Kind::TriggerExit:
            SendExit(e);
            break;
    }
}

// Each side is marked before it is told, and the pair looked up again after, because a callback
// may end the pair (then only a side already told is owed the exit).
void ContactEvents::SendEnter(const Event& e) {
    for (int i = 0; i < 2; ++i) {
        Pair* pair = Find(e.key);
        if (!pair || !e.side[0] || !e.side[1]) return;
        pair->heard[i] = true;
        if (e.kind == Kind::TriggerEnter) {
            NotifySide(e.side, i, TriggerEnter);
            continue;
        }
        // Side 1 gets the normal flipped, so (0, 1, 0) becomes (0, -1, 0).
        const Vec3 normal = i == 0 ? e.contact.normal : -e.contact.normal;
        Collision collision = CollisionFor(*e.side[i], *e.side[1 - i], e.contact, normal,
                                           e.velocity[i], e.velocity[1 - i]);
        NotifySide(e.side, i, [&](Behaviour& b, Collider&) { b.OnCollisionEnter(collision); });
    }
}

// The lookup is repeated per side, as telling side 0 may end the pair.
void ContactEvents::SendStay(const Event& e) {
    for (int i = 0; i < 2; ++i) {
        const Pair* pair = Find(e.key);
        if (pair && pair->heard[i]) NotifySide(e.side, i, TriggerStay);
    }
}

// Relies on the event alone, since the pair has already left pairs_. If an enter was cut short
// after side 0, heard is {true, false} and only side 0 gets the exit.
void ContactEvents::SendExit(const Event& e) {
    for (int i = 0; i < 2; ++i)
        if (e.heard[i]) NotifySide(e.side, i, TriggerExit);
}

}  // namespace engine
