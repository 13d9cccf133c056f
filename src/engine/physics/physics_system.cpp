/*
 * Mirrors the enabled colliders, bodies and ropes into a BulletWorld and carries the results back.
 * The lists in Impl hold plain pointers that components add and remove, and each sync describes
 * every listed item to the world again. A fixed step applies queued moves, syncs, applies the
 * remaining commands, steps, writes poses and rope nodes back, then sends contacts. Queries
 * between steps sync first if the changed flag or the transforms' pose epoch says the world is out
 * of date.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <unordered_map>

#include "engine/physics/bullet_world.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/physics.h"
#include "engine/physics/rope.h"
#include "engine/time.h"

namespace engine {
namespace {

Pose PoseOf(const Transform& t) {
    return {t.position(), t.rotation()};
}

template <typename T>
void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// Holds the Bullet side and the bookkeeping out of the header. The component pointers are not
// owned, so Remove must run before a component dies.
struct PhysicsSystem::Impl {
    struct BodyRecord {
        Rigidbody* body = nullptr;
        Pose written;  // the transform's pose when the world last agreed with it
        // False until the first sync, which makes a dynamic body's first placement a teleport.
        bool placed = false;
        Vec3 velocityBefore{0.0f};
    };

    BulletWorld world;
    ContactEvents events;
    std::vector<Collider*> colliders;  // in the order they joined
    std::vector<BodyRecord> bodies;
    std::vector<Rope*> ropes;
    // Filled after each step and erased with the rope, so a rope that has not been stepped has no
    // entry.
    std::unordered_map<const Rope*, std::vector<Vec3>> ropeNodes;
    std::vector<ShapeContact> contacts;
    std::vector<RayHitRecord> rayHits;

    std::unordered_map<const GameObject*, const Rigidbody*> bodyOn;  // each body by its object

    BodyRecord* RecordOf(const Rigidbody* body) {
        for (BodyRecord& r : bodies)
            if (r.body == body) return &r;
        return nullptr;
    }
    // The body a collider belongs to in the world, found without a component search.
    const Rigidbody* BodyFor(const Collider& collider) const {
        if (bodyOn.empty()) return nullptr;
        // Starts at the collider's own object and climbs, so the nearest body wins: a collider two
        // levels below one body but one level below another belongs to the closer one.
        for (const Transform* t = &collider.transform(); t; t = t->parent())
            if (auto it = bodyOn.find(&t->gameObject()); it != bodyOn.end()) return it->second;
        return nullptr;
    }
    void IndexBodies() {
        bodyOn.clear();
        // try_emplace keeps the first body when two records share an object.
        for (const BodyRecord& r : bodies) bodyOn.try_emplace(&r.body->gameObject(), r.body);
    }

    // Steps of FixedStep. Moves land on the transforms before the sync, the rest after it.
    using Pending = std::vector<std::pair<Ref<Rigidbody>, Rigidbody::Commands>>;
    Pending TakeCommands();
    void ApplyCommands(const Pending& pending);
    // Collisions report how fast bodies met, not how they left.
    void RememberVelocities();
    void SendContacts();
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
    Physics::ResetSettings();
    AdoptExisting();
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsSystem>() : nullptr;
}

// Components enabled before the system was added join it now.
void PhysicsSystem::AdoptExisting() {
    if (!Engine::HasCurrent()) return;
    for (const auto& object : CurrentWorld().objects())
        for (const auto& component : object->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            // Components not enabled yet are skipped, as they join through their own enabling.
            if (!behaviour || !behaviour->enableCalled) continue;
            if (auto* c = dynamic_cast<Collider*>(behaviour))
                Add(*c);
            else if (auto* b = dynamic_cast<Rigidbody*>(behaviour))
                Add(*b);
            else if (auto* r = dynamic_cast<Rope*>(behaviour))
                Add(*r);
        }
}

void PhysicsSystem::Add(Collider& collider) {
    auto& list = impl_->colliders;
    // The search makes a second Add harmless, so a collider is never listed twice.
    if (std::find(list.begin(), list.end(), &collider) == list.end()) list.push_back(&collider);
    changed_ = true;
}

void PhysicsSystem::Remove(Collider& collider) {
    Erase(impl_->colliders, &collider);
    impl_->world.RemoveCollider(&collider);
    changed_ = true;
    impl_->events.Forget(collider);  // last: its exit callbacks may change anything
}

void PhysicsSystem::Add(Rigidbody& body) {
    changed_ = true;
    // An early return keeps the existing record, and with it the written pose that tells a move by
    // game code from one by the simulation.
    if (impl_->RecordOf(&body)) return;
    Impl::BodyRecord record;
    record.body = &body;
    impl_->bodies.push_back(record);
    impl_->IndexBodies();
}

void PhysicsSystem::Remove(Rigidbody& body) {
    auto& list = impl_->bodies;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.body == &body; }),
        list.end());
    // The index must drop the body as well, or BodyFor would hand a stale pointer to the next
    // collider sync.
    impl_->IndexBodies();
    impl_->world.RemoveBody(&body);
    changed_ = true;
}

void PhysicsSystem::Add(Rope& rope) {
    auto& list = impl_->ropes;
    if (std::find(list.begin(), list.end(), &rope) == list.end()) list.push_back(&rope);
}

void PhysicsSystem::Remove(Rope& rope) {
    Erase(impl_->ropes, &rope);
    impl_->world.RemoveRope(&rope);
    impl_->ropeNodes.erase(&rope);
}

void PhysicsSystem::LayerRulesChanged() {
    impl_->world.RefilterPairs();
    changed_ = true;
}

void PhysicsSystem::BeforeSceneUnload() {
    // Stays in force until AfterSceneLoad lifts it, so the two calls must come in pairs.
    impl_->events.SetSilent(true);
}

void PhysicsSystem::AfterSceneLoad() {
    impl_->events.SetSilent(false);
}

// ---- one fixed step --------------------------------------------------------------------------

void PhysicsSystem::FixedStep() {
    // The order matters. Moves have to be on the transforms before Sync reads them, while
    // velocities and pushes need bodies that Sync may only now have put in the world. Velocities
    // are remembered before the step because WriteBack overwrites them, and contacts go out last,
    // when callbacks can see the new poses.
    const Impl::Pending pending = impl_->TakeCommands();
    Sync();
    impl_->ApplyCommands(pending);
    impl_->RememberVelocities();
    impl_->world.Step(Time::fixedDeltaTime, Physics::gravity);
    WriteBack();
    ReadRopes();
    impl_->SendContacts();
}

PhysicsSystem::Impl::Pending PhysicsSystem::Impl::TakeCommands() {
    Pending pending;
    // Every queue is emptied before any transform moves. The pairs keep a Ref rather than a plain
    // pointer, and ApplyCommands tests it again before use.
    for (const BodyRecord& r : bodies) pending.emplace_back(r.body, r.body->TakeCommands());
    for (auto& [body, c] : pending) {
        // On a dynamic body the new pose no longer equals the written one, so SyncBodies treats
        // the move as a teleport.
        if (c.position) body->transform().setPosition(*c.position);
        if (c.rotation) body->transform().setRotation(*c.rotation);
    }
    return pending;
}

void PhysicsSystem::Impl::ApplyCommands(const Pending& pending) {
    for (const auto& [ref, c] : pending) {
        Rigidbody* body = ref.get();
        // Commands for a body the world does not hold are dropped, since its queue is already
        // empty.
        if (!body || !world.HasBody(body)) continue;
        // A null pointer stands for a velocity that was not set. Set velocities go in before the
        // pushes, so that a push in the same step adds to them instead of being overwritten.
        world.SetVelocity(body, c.velocity ? &*c.velocity : nullptr,
                          c.angularVelocity ? &*c.angularVelocity : nullptr);
        for (const Rigidbody::Push& push : c.pushes) world.Apply(body, push);
        if (c.wakeUp) world.WakeUp(body);
    }
}

void PhysicsSystem::Impl::RememberVelocities() {
    // Reads the component's own copy: the result of the last step, or a velocity set since then.
    for (BodyRecord& r : bodies) r.velocityBefore = r.body->velocity();
}

void PhysicsSystem::Impl::SendContacts() {
    contacts.clear();
    world.CollectContacts(contacts);
    events.Update(contacts, [this](const Rigidbody* body) {
        const BodyRecord* r = RecordOf(body);
        // A body without a record, a null one included, counts as having stood still.
        return r ? r->velocityBefore : Vec3(0.0f);
    });
}

void PhysicsSystem::WriteBack() {
    for (Impl::BodyRecord& r : impl_->bodies) {
        Rigidbody& body = *r.body;
        if (!impl_->world.HasBody(&body)) continue;
        const BodyMotion motion = impl_->world.MotionOf(&body);
        body.ReceiveMotion(motion.velocity, motion.angularVelocity, motion.sleeping);
        // Kinematic bodies receive their motion values but keep their transform, which is the
        // authority for them. An unchanged pose is skipped so that a resting body's transform is
        // not touched.
        if (body.isKinematic() || motion.pose == r.written) continue;
        Transform& t = body.transform();
        t.setPosition(motion.pose.position);
        t.setRotation(motion.pose.rotation);
        r.written = PoseOf(t);  // as the transform rounds it, so the next sync sees no move
    }
}

void PhysicsSystem::ReadRopes() {
    // The index operator creates the rope's entry on its first step; later steps reuse the same
    // vector.
    for (Rope* rope : impl_->ropes) impl_->world.ReadRopeNodes(rope, impl_->ropeNodes[rope]);
}

// ---- bringing the world up to date -----------------------------------------------------------

void PhysicsSystem::SyncIfChanged() {
    // The epoch is shared by all transforms, so one move anywhere brings a full sync. The flag
    // covers changes that move nothing, such as a collider joining or a new layer rule.
    if (!changed_ && syncedEpoch_ == Transform::poseEpoch()) return;
    Sync();
}

void PhysicsSystem::Sync() {
    // Bodies go first because the colliders synced next refer to them.
    SyncBodies();
    SyncColliders();
    SyncRopes();
    changed_ = false;
    syncedEpoch_ = Transform::poseEpoch();
}

void PhysicsSystem::SyncBodies() {
    for (Impl::BodyRecord& r : impl_->bodies) {
        const Rigidbody& body = *r.body;
        const BodyState s{.pose = PoseOf(body.transform()),
                          .mass = body.mass(),
                          .kinematic = body.isKinematic(),
                          .useGravity = body.useGravity(),
                          .drag = body.drag(),
                          .angularDrag = body.angularDrag(),
                          .constraints = body.constraints(),
                          .layer = body.gameObject().layer()};
        // Game code moved a dynamic body: it jumps there, keeping its velocity.
        const bool teleport = !s.kinematic && (!r.placed || !(r.written == s.pose));
        impl_->world.SetBody(&body, s, teleport);
        // Recorded for kinematic bodies as well, so one that turns dynamic without having moved is
        // not teleported. If a step wrote y = 1.9 and game code then sets y = 5, the comparison
        // above fails and the body jumps.
        r.written = s.pose;
        r.placed = true;
    }
}

void PhysicsSystem::SyncColliders() {
    for (Collider* c : impl_->colliders) {
        const Transform& t = c->transform();
        impl_->world.SetCollider(c, {.shape = c->shape(),
                                     .scale = glm::abs(t.lossyScale()),
                                     .pose = PoseOf(t),
                                     .body = impl_->BodyFor(*c),
                                     .trigger = c->isTrigger(),
                                     .layer = c->gameObject().layer()});
    }
}

void PhysicsSystem::SyncRopes() {
    for (const Rope* rope : impl_->ropes)
        impl_->world.SetRope(rope, {.start = rope->startPosition(),
                                    .end = rope->endPosition(),
                                    .segments = rope->segments,
                                    .length = rope->length,
                                    .mass = rope->mass,
                                    .stiffness = rope->stiffness,
                                    .iterations = rope->iterations,
                                    .damping = rope->damping,
                                    .collides = rope->collides,
                                    .layer = rope->gameObject().layer()});
}

// ---- queries ---------------------------------------------------------------------------------

void PhysicsSystem::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool all,
                            std::vector<RaycastHit>& hits) {
    SyncIfChanged();
    auto& records = impl_->rayHits;
    records.clear();
    const auto inMask = [layerMask](const Collider& c) {
        // Moves the layer's bit to the lowest place: mask 5 lets layers 0 and 2 through, while
        // layer 1 gives 5 >> 1 = 2, whose lowest bit is 0.
        return ((layerMask >> c.gameObject().layer()) & 1u) != 0;
    };
    impl_->world.Raycast(ray, maxDistance, inMask, all, records);
    // Hits are appended in the world's order and the vector is not cleared, so callers pass an
    // empty one and sort if they need to.
    for (const RayHitRecord& r : records)
        hits.push_back({r.point, r.normal, r.distance, r.collider, &r.collider->transform(),
                        r.collider->attachedRigidbody()});
}

Bounds PhysicsSystem::BoundsOf(const Collider& collider) {
    SyncIfChanged();
    return impl_->world.BoundsOf(&collider);
}

const std::vector<Vec3>& PhysicsSystem::NodesOf(const Rope& rope) const {
    // Static so that the returned reference outlives the call. A reference to a rope's own nodes
    // lasts until that rope is removed.
    static const std::vector<Vec3> kNone;
    auto it = impl_->ropeNodes.find(&rope);
    return it == impl_->ropeNodes.end() ? kNone : it->second;
}

}  // namespace engine
