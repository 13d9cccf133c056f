// Bullet objects for the scene's colliders, bodies and ropes. Colliders without a body (and all
// triggers) are static collision objects that the scene moves; a body is a btRigidBody whose
// compound shape holds its solid colliders. Every Bullet object points back to an ObjectTag that
// says whose it is and which pairs it forms.
#include "engine/physics/bullet_world.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/physics/bullet_dispatcher.h"
#include "engine/physics/physics.h"
#include "engine/time.h"

namespace engine {
namespace {

btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// Quat is built with w first, while Bullet's constructor takes x, y, z and then w, so the two
// conversions list the parts in different orders.
Quat FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform ToBt(const Pose& p) {
    return btTransform(ToBt(p.rotation), ToBt(p.position));
}
Pose FromBt(const btTransform& t) {
    return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

// Place and CreateRope fill this by position (kind, collider, group, layer, trigger), so the order
// of the first five fields matters. The tag lives inside its map entry and Bullet keeps only a
// pointer to it.
struct ObjectTag {
    enum class Kind { Collider, Body, Rope };
    Kind kind = Kind::Collider;
    Collider* collider = nullptr;  // Kind::Collider
    const void* group = nullptr;   // colliders of one body, or of one object, never meet
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;      // a body that is not kinematic
    bool convexSolid = false;  // a standing convex collider, the only kind a rope can touch
    bool ropeCollides = false;
};

// Placing code sets the user pointer before adding an object to the world, because the pair filter
// reads the tag as soon as the object's bounds are entered.
const ObjectTag* TagOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
}

const ObjectTag* TagOf(const btBroadphaseProxy* proxy) {
    return TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The collider behind a hit or contact; childIndex names the part of a body's compound.
Collider* ColliderAt(const btCollisionObject* object, int childIndex) {
    const ObjectTag* tag = TagOf(object);
    if (!tag || tag->kind == ObjectTag::Kind::Rope) return nullptr;
    if (tag->kind == ObjectTag::Kind::Collider) return tag->collider;
    const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    const int count = compound->getNumChildShapes();
    if (count == 0) return nullptr;
    // An index outside the compound falls back to the first part: with three children, -1 or 7
    // gives child 0. For a standing collider the index is not looked at, since there it may be a
    // triangle number.
    const int index = childIndex >= 0 && childIndex < count ? childIndex : 0;
    const auto* part =
        static_cast<const ObjectTag*>(compound->getChildShape(index)->getUserPointer());
    // Place stored the collider's tag on its shape, which is how a child of the compound leads
    // back to its collider.
    return part ? part->collider : nullptr;
}

// Pairs form between layers that touch, and only where something can come of them: a trigger
// overlap, or a dynamic body meeting anything. Ropes touch standing convex colliders alone
// (Bullet's soft bodies read only convex shapes).
class PairFilter final : public btOverlapFilterCallback {
  public:
    // Ropes are settled before the trigger rule, so a rope and a trigger form no pair: a trigger's
    // convexSolid is false. Two standing solids, or a kinematic body and a standing solid, fail
    // the last line and cost no narrow-phase work.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectTag* a = TagOf(p0);
        const ObjectTag* b = TagOf(p1);
        if (!a || !b || a->group == b->group) return false;
        if (Physics::GetIgnoreLayerCollision(a->layer, b->layer)) return false;
        if (a->kind == ObjectTag::Kind::Rope) return RopeTouches(*a, *b);
        if (b->kind == ObjectTag::Kind::Rope) return RopeTouches(*b, *a);
        return a->trigger || b->trigger || a->dynamic || b->dynamic;
    }

  private:
    static bool RopeTouches(const ObjectTag& rope, const ObjectTag& other) {
        return rope.ropeCollides && other.convexSolid;
    }
};

// Floor for half extents and radii, so a collider scaled to zero keeps a tiny volume.
constexpr float kMinExtent = 1e-4f;
constexpr float kMaxMargin = 0.04f;

float MinAxis(const Vec3& v) {
    return std::min({v.x, v.y, v.z});
}

std::unique_ptr<btCollisionShape> BuildBox(const ColliderShape& s, const Vec3& scale) {
    // A size of 1 at scale 0.1 gives a half extent of 0.05, and the margin becomes min(0.04,
    // 0.005) = 0.005, so a small box is not mostly margin.
    const Vec3 half = glm::max(s.size * scale * 0.5f, Vec3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(std::min(kMaxMargin, 0.1f * MinAxis(half)));  // the margin lies inside a box
    return box;
}

std::unique_ptr<btCollisionShape> BuildSphere(const ColliderShape& s, const Vec3& scale) {
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    const float largest = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(s.radius * largest, kMinExtent));
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ColliderShape& s, const Vec3& scale) {
    const int axis = std::clamp(s.direction, 0, 2);
    // The radius follows the larger of the two axes across the capsule; for direction 1 (Y) those
    // are Z and X.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::max(s.radius * across, kMinExtent);
    // The height includes both round caps, while Bullet wants the distance between the cap
    // centres. Height 2 with radius 0.5 gives 1; a height below twice the radius gives 0, which is
    // a sphere.
    const float between = std::max(s.height * scale[axis] - 2.0f * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
    return std::make_unique<btCapsuleShape>(radius, between);
}

std::unique_ptr<btCollisionShape> BuildHull(const Mesh& mesh, const Vec3& scale) {
    if (mesh.vertices.empty()) return std::make_unique<btEmptyShape>();
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point; recalcLocalAabb then does it once
    // for the whole hull.
    for (const Vec3& v : mesh.vertices) hull->addPoint(ToBt(v * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    // A smallest scaled half extent of 1 gives a margin of 0.002. A flat mesh gives 0 and is
    // raised to 1e-5, and from 20 upwards the margin stays at 0.04.
    const Bounds b = mesh.bounds();
    // The margin lies outside a hull and rays meet it, so keep it to a sliver of the extent.
    hull->setMargin(std::clamp(0.002f * MinAxis(b.extents * scale), 1e-5f, kMaxMargin));
    return hull;
}

std::unique_ptr<btTriangleMesh> BuildTriangles(const Mesh& mesh, const Vec3& scale) {
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const auto& indices = mesh.GetTriangles(sub);
        // Counting with i + 2 drops one or two leftover indices at the end and also copes with an
        // empty list, where size() - 2 would wrap round.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // A triangle naming a vertex that does not exist is left out, and the rest of the mesh
            // is still used.
            if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) continue;
            triangles->addTriangle(ToBt(mesh.vertices[indices[i]] * scale),
                                   ToBt(mesh.vertices[indices[i + 1]] * scale),
                                   ToBt(mesh.vertices[indices[i + 2]] * scale));
        }
    }
    return triangles;
}

// 1 on each axis left free, 0 on each frozen one, in the order X, Y, Z from the lowest bit.
btVector3 FreeAxes(std::uint32_t constraints, std::uint32_t xBit) {
    // With just the second bit set the result is (1, 0, 1). This relies on each group of freeze
    // flags taking three neighbouring bits, with X lowest.
    const auto free = [&](std::uint32_t bit) { return (constraints & bit) ? 0.0f : 1.0f; };
    return {free(xBit), free(xBit << 1), free(xBit << 2)};
}

btVector3 LinearFactor(std::uint32_t constraints) {
    return FreeAxes(constraints, FreezePositionX);
}

btVector3 AngularFactor(std::uint32_t constraints) {
    return FreeAxes(constraints, FreezeRotationX);
}

// Bullet's damping takes v *= (1 - d)^dt; the engine's drag takes v *= 1 - drag * dt per step.
float DampingFor(float drag) {
    constexpr float dt = Time::fixedDeltaTime;
    // If drag * dt is 0.1, kept is 0.9 and the damping is 1 - 0.9^(1/dt); Bullet's power of dt
    // then turns it back into a factor of 0.9 per step. Drag of 1/dt or more gives a damping of 1,
    // which stops the body in one step.
    const float kept = std::max(0.0f, 1.0f - drag * dt);
    return std::clamp(1.0f - std::pow(kept, 1.0f / dt), 0.0f, 1.0f);
}

// A box the ray crosses, and the fraction of the ray where it enters it.
struct Candidate {
    float entry;
    const btCollisionObject* object;
};

// While placed, a collider has either its own object or a partOf body, not both. The order of the
// owning members matters: they are destroyed in reverse, so the object goes before the shape it
// uses, and the shape before the triangles it reads.
struct ColliderEntry {
    ColliderState state;
    bool placed = false;
    std::unique_ptr<btTriangleMesh> triangles;  // what a triangle mesh shape reads
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;        // while it stands alone
    const Rigidbody* partOf = nullptr;                // while it is part of a body
    btTransform offset = btTransform::getIdentity();  // the centre, within the transform
    ObjectTag tag;
};

struct BodyEntry {
    BodyState state;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> parts;
    btTransform seen = btTransform::getIdentity();  // before the last step, to tell it moved
    ObjectTag tag{ObjectTag::Kind::Body};
};

struct RopeEntry {
    RopeState state;
    std::unique_ptr<btSoftBody> body;
    ObjectTag tag{ObjectTag::Kind::Rope};
};

// Bullet's pools are filled when made, so their every page is resident: 4096 contact manifolds
// and algorithms take 4.6 MB, where a scene here meets a few hundred at most. A pool that runs
// out hands further ones to the heap, so the sizes bound memory, not what the world can hold.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// The start and end points are not compared: moving them only needs MoveRopeEnds, while a
// difference in any value tested here makes SetRope build the rope again and lose its present
// motion.
bool RopeState::SameBuild(const RopeState& o) const {
    return segments == o.segments && length == o.length && mass == o.mass &&
           stiffness == o.stiffness && iterations == o.iterations && damping == o.damping &&
           collides == o.collides && layer == o.layer;
}

struct BulletWorld::Impl {
    btSoftBodyRigidBodyCollisionConfiguration config{PoolSizes()};
    BulletDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btSoftRigidDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::unordered_map<Collider*, ColliderEntry> colliders;  // nodes stay put: tags are pointed at
    std::unordered_map<const Rigidbody*, BodyEntry> bodies;
    std::unordered_map<const Rope*, RopeEntry> ropes;
    std::vector<Candidate> candidates;  // reused by every ray

    Impl();
    ~Impl();

    // Colliders.
    void BuildShape(ColliderEntry& e, const ColliderState& state);
    void Place(Collider* key, ColliderEntry& e);
    void PlaceAlone(ColliderEntry& e);
    void Unplace(Collider* key, ColliderEntry& e);
    void Move(ColliderEntry& e);
    void ForgetTriggerContacts(const btCollisionObject& object);
    btTransform WorldOf(const ColliderEntry& e) const;

    // Bodies.
    void CreateBody(const Rigidbody* key, BodyEntry& b, const BodyState& state);
    void ApplyKind(BodyEntry& b);
    void ApplyMass(BodyEntry& b);
    void ApplyConstraints(BodyEntry& b);
    void Attach(BodyEntry& b, Collider* key, ColliderEntry& e);
    void Detach(BodyEntry& b, Collider* key, ColliderEntry& e);
    int ChildIndex(const BodyEntry& b, const btCollisionShape* shape) const;

    // Ropes.
    void CreateRope(RopeEntry& r);
    void DestroyRope(RopeEntry& r);
    void MoveRopeEnds(RopeEntry& r);

    void NoteMovedBodies();
};

BulletWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);  // standing objects are updated when the scene moves them
}

// The world keeps plain pointers to these objects, so they are taken out here, before the maps
// free them.
BulletWorld::Impl::~Impl() {
    for (auto& [key, r] : ropes) DestroyRope(r);
    for (auto& [key, e] : colliders)
        if (e.object) world.removeCollisionObject(e.object.get());
    for (auto& [key, b] : bodies) world.removeRigidBody(b.body.get());
}

// ---- colliders -------------------------------------------------------------------------------

void BulletWorld::Impl::BuildShape(ColliderEntry& e, const ColliderState& state) {
    // The collider must be unplaced before this runs, since assigning e.shape frees the old shape
    // that an object or a compound could still be using.
    const ColliderShape& s = state.shape;
    e.triangles.reset();
    switch (s.kind) {
        case ShapeKind::Box:
            e.shape = BuildBox(s, state.scale);
            break;
        case ShapeKind::Sphere:
            e.shape = BuildSphere(s, state.scale);
            break;
        case ShapeKind::Capsule:
            e.shape = BuildCapsule(s, state.scale);
            break;
        case ShapeKind::Mesh:
            if (!s.mesh) {
                e.shape = std::make_unique<btEmptyShape>();
            } else if (s.convex || state.body) {  // a moving body can only carry a hull
                e.shape = BuildHull(*s.mesh, state.scale);
            } else {
                // Bullet's mesh shape reads the triangles in place instead of copying them, so the
                // entry keeps them for as long as the shape.
                e.triangles = BuildTriangles(*s.mesh, state.scale);
                // With no usable triangle there is nothing to build a tree over, so the collider
                // gets an empty shape that touches nothing.
                if (e.triangles->getNumTriangles() > 0)
                    e.shape = std::make_unique<btBvhTriangleMeshShape>(e.triangles.get(), true);
                else
                    e.shape = std::make_unique<btEmptyShape>();
            }
            break;
    }
    // A pose has no scale, so the centre is scaled here: a centre of (0, 1, 0) at scale 2 sits 2
    // units along the object's own Y axis.
    e.offset = btTransform(btQuaternion::getIdentity(), ToBt(s.center * state.scale));
}

void BulletWorld::Impl::Place(Collider* key, ColliderEntry& e) {
    const ColliderState& s = e.state;
    // Sharing the body as group keeps a body's trigger from reporting that body's own solid parts.
    // Colliders without a body share their game object instead, so two on the same object do not
    // pair.
    e.tag = ObjectTag{ObjectTag::Kind::Collider, key, s.body, s.layer, s.trigger};
    if (!s.body) e.tag.group = &key->gameObject();
    e.tag.convexSolid = !s.trigger && e.shape->isConvex();
    e.shape->setUserPointer(&e.tag);
    // Triggers stand alone even when they belong to a body, because a compound's parts cannot
    // differ in contact response. A solid whose body is not in the map also stands alone.
    auto body = s.body && !s.trigger ? bodies.find(s.body) : bodies.end();
    if (body != bodies.end())
        Attach(body->second, key, e);
    else
        PlaceAlone(e);
    e.placed = true;
}

void BulletWorld::Impl::PlaceAlone(ColliderEntry& e) {
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (e.state.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setUserPointer(&e.tag);
    e.object->setWorldTransform(WorldOf(e));
    e.object->setActivationState(ISLAND_SLEEPING);
    dispatcher.MarkChanged(*e.object);
    world.addCollisionObject(e.object.get());
}

// Undoes Place but leaves the shape alive, which lets SetCollider reuse it when only the trigger
// flag changes. It does nothing harmful to an entry that was not placed, since both branches are
// then skipped.
void BulletWorld::Impl::Unplace(Collider* key, ColliderEntry& e) {
    if (e.object) {
        world.removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (e.partOf) {
        if (auto body = bodies.find(e.partOf); body != bodies.end()) Detach(body->second, key, e);
        e.partOf = nullptr;
    }
    e.placed = false;
}

// The offset is applied first, inside the pose, so an off-centre shape swings round the object's
// origin when the object turns.
btTransform BulletWorld::Impl::WorldOf(const ColliderEntry& e) const {
    return ToBt(e.state.pose) * e.offset;
}

void BulletWorld::Impl::Move(ColliderEntry& e) {
    if (e.object) {
        e.object->setWorldTransform(WorldOf(e));
        dispatcher.MarkChanged(*e.object);
        world.updateSingleAabb(e.object.get());
        return;
    }
    auto body = bodies.find(e.partOf);
    if (body == bodies.end()) return;
    BodyEntry& b = body->second;
    const btTransform local = b.body->getWorldTransform().inverse() * WorldOf(e);
    const int index = ChildIndex(b, e.shape.get());
    if (index < 0) return;
    // A part rides along with its body; only a real move of the part is worth a rebuild.
    const btTransform& old = b.compound->getChildTransform(index);
    if (old.getOrigin().distance2(local.getOrigin()) < 1e-10f &&
        std::abs(old.getRotation().dot(local.getRotation())) > 1.0f - 1e-7f)
        return;
    b.compound->updateChildTransform(index, local);
    dispatcher.MarkChanged(*b.body);
    world.updateSingleAabb(b.body.get());
    ForgetTriggerContacts(*b.body);
}

// Bullet keeps a contact where it was in the body's frame, so a part moved within a body that
// stays put would go on touching what it touched; its triggers look again next step.
void BulletWorld::Impl::ForgetTriggerContacts(const btCollisionObject& object) {
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    btManifoldArray manifolds;
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if ((a != &object && b != &object) || !pair.m_algorithm) continue;
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int m = 0; m < manifolds.size(); ++m) manifolds[m]->clearManifold();
    }
}

// ---- bodies ----------------------------------------------------------------------------------

void BulletWorld::Impl::CreateBody(const Rigidbody* key, BodyEntry& b, const BodyState& state) {
    b.state = state;
    b.compound = std::make_unique<btCompoundShape>();
    // The body starts with zero mass, which Bullet treats as static. ApplyKind sets the real mass
    // before addRigidBody, because Bullet decides while adding whether a body goes on its list of
    // moving ones.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setWorldTransform(ToBt(state.pose));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.tag.group = key;
    b.body->setUserPointer(&b.tag);
    // Without this flag, adding the body would give it the world's gravity; Step sets gravity body
    // by body to honour useGravity.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    ApplyKind(b);
    world.addRigidBody(b.body.get());
}

void BulletWorld::Impl::ApplyKind(BodyEntry& b) {
    btRigidBody& body = *b.body;
    const int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    if (b.state.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    b.tag.layer = b.state.layer;
    b.tag.dynamic = !b.state.kinematic;
    dispatcher.MarkChanged(body);
    ApplyConstraints(b);
    ApplyMass(b);
}

// Bullet scales forces, impulses and contacts by the factors but lets a velocity it already has
// carry on, so motion on a newly frozen axis is stopped here.
void BulletWorld::Impl::ApplyConstraints(BodyEntry& b) {
    btRigidBody& body = *b.body;
    body.setLinearFactor(LinearFactor(b.state.constraints));
    body.setAngularFactor(AngularFactor(b.state.constraints));
    // A velocity of (3, 4, 0) with Y frozen becomes (3, 0, 0).
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    if (!b.state.kinematic) body.activate(true);
}

// Inertia depends on the shapes as well as the mass, so Attach and Detach call this again after
// changing the compound. A kinematic body gets zero mass, which makes it immovable to forces and
// contacts.
void BulletWorld::Impl::ApplyMass(BodyEntry& b) {
    btRigidBody& body = *b.body;
    const float mass = b.state.kinematic ? 0.0f : b.state.mass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f && b.compound->getNumChildShapes() > 0)
        b.compound->calculateLocalInertia(mass, inertia);
    else if (mass > 0.0f)
        inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a body with no shape yet
    body.setMassProps(mass, inertia);
    // setMassProps stores the inertia in the body's own axes; this turns it into the world-space
    // form used when torque is applied.
    body.updateInertiaTensor();
    body.setDamping(DampingFor(b.state.drag), DampingFor(b.state.angularDrag));
}

void BulletWorld::Impl::Attach(BodyEntry& b, Collider* key, ColliderEntry& e) {
    const btTransform local = b.body->getWorldTransform().inverse() * WorldOf(e);
    b.compound->addChildShape(local, e.shape.get());
    b.parts.push_back(key);
    dispatcher.MarkChanged(*b.body);
    e.partOf = e.state.body;
    ApplyMass(b);
    world.updateSingleAabb(b.body.get());
}

void BulletWorld::Impl::Detach(BodyEntry& b, Collider* key, ColliderEntry& e) {
    b.compound->removeChildShape(e.shape.get());
    b.parts.erase(std::remove(b.parts.begin(), b.parts.end(), key), b.parts.end());
    dispatcher.MarkChanged(*b.body);
    ApplyMass(b);
    world.updateSingleAabb(b.body.get());
}

// Indices are looked up each time because they do not last: Bullet fills the gap left by a removed
// child with the last one, so they need not follow the order of parts either.
int BulletWorld::Impl::ChildIndex(const BodyEntry& b, const btCollisionShape* shape) const {
    for (int i = 0; i < b.compound->getNumChildShapes(); ++i)
        if (b.compound->getChildShape(i) == shape) return i;
    return -1;
}

// ---- ropes -----------------------------------------------------------------------------------

namespace {

// Lays a slack rope out as a V hanging towards gravity, each link already at its rest length,
// so it starts close to how it will hang instead of squeezed onto the straight line.
void LaySlack(btSoftBody& rope, const Vec3& start, const Vec3& end, float length) {
    const Vec3 span = end - start;
    const float gap = glm::length(span);
    const int links = rope.m_nodes.size() - 1;
    // A rope no longer than the gap has no slack to lay out and keeps the straight line it was
    // created on.
    if (links < 1 || length <= gap + 1e-5f) return;
    const Vec3 along = gap > 1e-6f ? span / gap : Vec3(0.0f);
    const Vec3 down = glm::length(Physics::gravity) > 0.0f ? glm::normalize(Physics::gravity)
                                                           : Vec3(0.0f, -1.0f, 0.0f);
    // Removes the part of down that runs along the rope, leaving the sideways direction in which
    // the middle can drop. A rope hanging straight along gravity leaves nothing, so the next lines
    // pick some other direction across it.
    Vec3 sag = down - along * glm::dot(down, along);
    if (glm::length(sag) < 1e-4f) sag = glm::cross(along, kForward);
    if (glm::length(sag) < 1e-4f) sag = kRight;
    const float half = length * 0.5f;
    // Half the length is the long side of a right triangle and half the gap is its base. Length 5
    // across a gap of 3 gives sqrt(6.25 - 2.25) = 2, so the tip lies 2 units off the middle of the
    // line.
    const Vec3 apex =
        (start + end) * 0.5f + glm::normalize(sag) * std::sqrt(half * half - gap * gap * 0.25f);
    for (int i = 0; i <= links; ++i) {
        const float at = length * static_cast<float>(i) / static_cast<float>(links);
        // With length 5 and 5 links, node 3 is at 3, past the half of 2.5, so it lies 3 / 2.5 - 1
        // = 0.2 of the way from the tip to the end.
        const Vec3 p =
            at <= half ? Lerp(start, apex, at / half) : Lerp(apex, end, at / half - 1.0f);
        // The previous position m_q is set along with m_x, so the jump to the new layout is not
        // taken for motion.
        rope.m_nodes[i].m_x = rope.m_nodes[i].m_q = ToBt(p);
    }
}

// Bullet measures rest lengths from the nodes on the first step after a mass change; do that
// now, then set them, so the step does not undo them.
void SetRestLength(btSoftBody& rope, float linkLength) {
    rope.updateConstants();
    rope.m_bUpdateRtCst = false;
    for (int i = 0; i < rope.m_links.size(); ++i) {
        // Bullet's link solver reads the squared rest length from m_c1, so the two values have to
        // change together.
        rope.m_links[i].m_rl = linkLength;
        rope.m_links[i].m_c1 = linkLength * linkLength;
    }
}

}  // namespace

void BulletWorld::Impl::CreateRope(RopeEntry& r) {
    const RopeState& s = r.state;
    const int segments = std::max(s.segments, 1);
    // The count passed is of nodes between the ends: 4 segments ask for 3, giving 5 nodes and 4
    // links. The flags 1 | 2 fix both end nodes in place.
    r.body.reset(btSoftBodyHelpers::CreateRope(world.getWorldInfo(), ToBt(s.start), ToBt(s.end),
                                               segments - 1, 1 | 2));
    btSoftBody& rope = *r.body;
    rope.m_cfg.piterations = std::max(s.iterations, 1);
    rope.m_cfg.kDP = std::clamp(s.damping, 0.0f, 1.0f);
    rope.m_cfg.collisions = s.collides ? btSoftBody::fCollision::SDF_RS : 0;
    rope.m_materials[0]->m_kLST = std::clamp(s.stiffness, 0.0f, 1.0f);
    // Setting the mass marks the rope's constants as out of date, so it has to come before
    // SetRestLength, which clears that mark.
    rope.setTotalMass(std::max(s.mass, 1e-4f));
    // A length of zero or less means a taut rope that exactly spans its two ends.
    const float length = s.length > 0.0f ? s.length : glm::distance(s.start, s.end);
    LaySlack(rope, s.start, s.end, length);
    SetRestLength(rope, length / static_cast<float>(segments));
    // The entry's own address serves as the group; no collider or body uses it, so the group test
    // does not rule out any of the rope's pairs.
    r.tag = ObjectTag{ObjectTag::Kind::Rope, nullptr, &r, s.layer};
    r.tag.ropeCollides = s.collides;
    rope.setUserPointer(&r.tag);
    // The ends are moved from outside by writing to the nodes, which would not wake a sleeping
    // rope.
    rope.setActivationState(DISABLE_DEACTIVATION);
    world.addSoftBody(&rope);
}

// An entry without a body is accepted, so SetRope can call this for a rope it has just added.
void BulletWorld::Impl::DestroyRope(RopeEntry& r) {
    if (!r.body) return;
    world.removeSoftBody(r.body.get());
    r.body.reset();
}

void BulletWorld::Impl::MoveRopeEnds(RopeEntry& r) {
    auto& nodes = r.body->m_nodes;
    if (nodes.size() < 2) return;
    // The end nodes have no mass, so the solver leaves them where they are put.
    nodes[0].m_x = ToBt(r.state.start);
    nodes[nodes.size() - 1].m_x = ToBt(r.state.end);
    nodes[0].m_v = nodes[nodes.size() - 1].m_v = btVector3(0, 0, 0);
}

// Bullet moves dynamic bodies itself, and the scene sets kinematic ones every step.
void BulletWorld::Impl::NoteMovedBodies() {
    for (auto& [key, b] : bodies) {
        const btTransform& now = b.body->getWorldTransform();
        if (now == b.seen) continue;
        dispatcher.MarkChanged(*b.body);
        b.seen = now;
    }
}

// ---- BulletWorld -----------------------------------------------------------------------------

BulletWorld::BulletWorld() : impl_(std::make_unique<Impl>()) {}

BulletWorld::~BulletWorld() = default;

// Compares the new state with the stored one and applies just what differs. For a dynamic body the
// given pose is used on creation or teleport alone; otherwise the simulation decides where the
// body is.
void BulletWorld::SetBody(const Rigidbody* key, const BodyState& state, bool teleport) {
    auto [it, fresh] = impl_->bodies.try_emplace(key);
    BodyEntry& b = it->second;
    if (fresh) return impl_->CreateBody(key, b, state);
    // The old state is copied first because the Apply functions read b.state, which has to hold
    // the new values by then.
    const BodyState old = b.state;
    b.state = state;
    if (old.kinematic != state.kinematic) {
        // Bullet sorts bodies into moving and static ones as they are added, so a change of kind
        // needs a removal and a fresh add. ApplyKind also brings constraints, mass and drag up to
        // date, hence the else.
        impl_->world.removeRigidBody(b.body.get());
        impl_->ApplyKind(b);
        impl_->world.addRigidBody(b.body.get());
    } else {
        if (old.constraints != state.constraints) impl_->ApplyConstraints(b);
        if (old.mass != state.mass || old.drag != state.drag ||
            old.angularDrag != state.angularDrag)
            impl_->ApplyMass(b);
    }
    if (state.kinematic || teleport) {
        b.body->setWorldTransform(ToBt(state.pose));
        // A kinematic body keeps its old interpolation transform, since Bullet derives its
        // velocity from the difference and uses it to push what it touches. A teleported dynamic
        // body has both set, so the jump adds no such difference.
        if (!state.kinematic) b.body->setInterpolationWorldTransform(ToBt(state.pose));
        if (!state.kinematic) b.body->activate(true);
        impl_->world.updateSingleAabb(b.body.get());
    }
    if (old.layer != state.layer) {
        b.tag.layer = state.layer;
        // The filter's verdict is given when two bounds start to overlap, so pairs that already
        // exist are judged again only by refreshing the proxy.
        impl_->world.refreshBroadphaseProxy(b.body.get());
    }
}

// Parts are unplaced while the body is still in the map, because Unplace looks it up to detach
// them. The loop runs over a copy of the list since Detach erases from the original.
void BulletWorld::RemoveBody(const Rigidbody* key) {
    auto it = impl_->bodies.find(key);
    if (it == impl_->bodies.end()) return;
    // Its parts are out of the world until the scene places them again.
    for (Collider* part : std::vector<Collider*>(it->second.parts))
        impl_->Unplace(part, impl_->colliders.at(part));
    impl_->world.removeRigidBody(it->second.body.get());
    impl_->bodies.erase(it);
}

bool BulletWorld::HasBody(const Rigidbody* key) const {
    return impl_->bodies.count(key) > 0;
}

// Uses at(), which throws for an unknown body, as do the other functions that act on an existing
// one; HasBody tells beforehand.
BodyMotion BulletWorld::MotionOf(const Rigidbody* key) const {
    const btRigidBody& body = *impl_->bodies.at(key).body;
    return {FromBt(body.getWorldTransform()), FromBt(body.getLinearVelocity()),
            FromBt(body.getAngularVelocity()), body.getActivationState() == ISLAND_SLEEPING};
}

// A null pointer leaves that velocity as it is. Frozen axes are zeroed by the factors, and
// kinematic bodies ignore the call because their motion comes from their poses.
void BulletWorld::SetVelocity(const Rigidbody* key, const Vec3* linear, const Vec3* angular) {
    BodyEntry& b = impl_->bodies.at(key);
    if (b.state.kinematic) return;
    if (linear) b.body->setLinearVelocity(ToBt(*linear) * b.body->getLinearFactor());
    if (angular) b.body->setAngularVelocity(ToBt(*angular) * b.body->getAngularFactor());
    b.body->activate(true);
}

void BulletWorld::Apply(const Rigidbody* key, const Rigidbody::Push& push) {
    BodyEntry& b = impl_->bodies.at(key);
    if (b.state.kinematic) return;
    btRigidBody& body = *b.body;
    const bool massless =
        push.mode == ForceMode::Acceleration || push.mode == ForceMode::VelocityChange;
    const bool once = push.mode == ForceMode::Impulse || push.mode == ForceMode::VelocityChange;
    body.activate(true);
    if (push.torque) {
        // Angular pushes that ignore mass change the spin directly.
        if (massless) {
            // An acceleration acts over one fixed step, so it is scaled by dt; a velocity change
            // is added whole.
            const btVector3 change = ToBt(push.force) * (once ? 1.0f : Time::fixedDeltaTime);
            body.setAngularVelocity(body.getAngularVelocity() + change * body.getAngularFactor());
        } else if (once) {
            body.applyTorqueImpulse(ToBt(push.force));
        } else {
            // Bullet collects forces and torques until the next step and then clears them, so a
            // lasting push has to be applied again for every step.
            body.applyTorque(ToBt(push.force));
        }
        return;
    }
    // Bullet divides by mass, so multiplying first cancels it out: an acceleration of 3 on a mass
    // of 4 becomes a force of 12 and again yields 3.
    const btVector3 force = ToBt(push.force) * (massless ? b.state.mass : 1.0f);
    // The lever from the centre of mass to the point pushed. Without a position it is zero, so the
    // cross product below adds no turn.
    const btVector3 arm =
        push.position ? ToBt(*push.position) - body.getCenterOfMassPosition() : btVector3(0, 0, 0);
    // Bullet's own applyImpulse drops the turn of a push on a body frozen in place; a pinned
    // body still turns when struck off centre.
    if (once) {
        body.applyCentralImpulse(force);
        body.applyTorqueImpulse(arm.cross(force));
    } else {
        body.applyCentralForce(force);
        body.applyTorque(arm.cross(force));
    }
}

void BulletWorld::WakeUp(const Rigidbody* key) {
    impl_->bodies.at(key).body->activate(true);
}

void BulletWorld::SetCollider(Collider* key, const ColliderState& state) {
    ColliderEntry& e = impl_->colliders[key];
    if (e.placed && e.state == state) return;
    // A change of body counts as a change of shape, since a mesh collider is a hull on a body but
    // may be a triangle mesh on its own.
    const bool reshape = !e.placed || !(e.state.shape == state.shape) ||
                         e.state.scale != state.scale || e.state.body != state.body;
    if (reshape || e.state.trigger != state.trigger) {
        // Unplace works from the old shape and the old body, and Place from the new state, so the
        // order of these four steps cannot be changed.
        impl_->Unplace(key, e);
        if (reshape) impl_->BuildShape(e, state);
        e.state = state;
        impl_->Place(key, e);
        return;
    }
    const bool relayer = e.state.layer != state.layer;
    e.state = state;
    // Only the pose or layer differs by now, so the collider keeps its shape and its place in the
    // world.
    impl_->Move(e);
    // A part of a body has no proxy of its own; the filter sees the body's tag, whose layer
    // SetBody keeps.
    if (relayer && e.object) {
        e.tag.layer = state.layer;
        impl_->world.refreshBroadphaseProxy(e.object.get());
    }
}

void BulletWorld::RemoveCollider(Collider* key) {
    auto it = impl_->colliders.find(key);
    if (it == impl_->colliders.end()) return;
    // The world or a compound still points at the shape, so it is let go there before the entry is
    // freed.
    impl_->Unplace(key, it->second);
    impl_->colliders.erase(it);
}

Bounds BulletWorld::BoundsOf(const Collider* key) const {
    auto it = impl_->colliders.find(const_cast<Collider*>(key));
    // An unknown or unplaced collider yields bounds of zero size at the origin.
    if (it == impl_->colliders.end() || !it->second.placed) return {};
    const ColliderEntry& e = it->second;
    btTransform world = e.object ? e.object->getWorldTransform() : impl_->WorldOf(e);
    // For a part, the body's present transform is used in place of the last pose the scene gave,
    // so the bounds include what the simulation has moved since.
    if (auto body = impl_->bodies.find(e.partOf); body != impl_->bodies.end()) {
        const int index = impl_->ChildIndex(body->second, e.shape.get());
        if (index >= 0)
            world = body->second.body->getWorldTransform() *
                    body->second.compound->getChildTransform(index);
    }
    btVector3 lo, hi;
    e.shape->getAabb(world, lo, hi);
    return {FromBt((lo + hi) * 0.5f), FromBt((hi - lo) * 0.5f)};
}

void BulletWorld::SetRope(const Rope* key, const RopeState& state) {
    auto [it, fresh] = impl_->ropes.try_emplace(key);
    RopeEntry& r = it->second;
    // Compared before the stored state is overwritten; afterwards the two would always match.
    const bool rebuild = fresh || !r.state.SameBuild(state);
    r.state = state;
    if (rebuild) {
        impl_->DestroyRope(r);
        impl_->CreateRope(r);
    } else {
        impl_->MoveRopeEnds(r);
    }
}

void BulletWorld::RemoveRope(const Rope* key) {
    auto it = impl_->ropes.find(key);
    if (it == impl_->ropes.end()) return;
    impl_->DestroyRope(it->second);
    impl_->ropes.erase(it);
}

// Gives one point per node, ends included, so a rope of 4 segments gives 5. The list is emptied
// first, so an unknown rope leaves it empty and does not keep stale points.
void BulletWorld::ReadRopeNodes(const Rope* key, std::vector<Vec3>& out) const {
    out.clear();
    auto it = impl_->ropes.find(key);
    if (it == impl_->ropes.end() || !it->second.body) return;
    const auto& nodes = it->second.body->m_nodes;
    out.reserve(static_cast<std::size_t>(nodes.size()));
    for (int i = 0; i < nodes.size(); ++i) out.push_back(FromBt(nodes[i].m_x));
}

void BulletWorld::Step(float seconds, const Vec3& gravity) {
    for (auto& [key, b] : impl_->bodies)
        if (!b.state.kinematic)
            b.body->setGravity(b.state.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    impl_->world.getWorldInfo().m_gravity = ToBt(gravity);
    impl_->NoteMovedBodies();
    impl_->dispatcher.BeginStep();
    impl_->world.stepSimulation(seconds, 0);  // no sub-steps: exactly this much time
    if (!impl_->ropes.empty()) impl_->world.getWorldInfo().m_sparsesdf.GarbageCollect();
}

namespace {

// Folds one contact into the touch of its collider pair from the same manifold.
void Fold(std::vector<ShapeContact>& out, std::size_t first, Collider* a, Collider* b,
          const btManifoldPoint& p) {
    const Vec3 point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
    const ShapeContact touch{a, b, point, FromBt(p.m_normalWorldOnB), p.getDistance()};
    // The search starts at first, so touches from other manifolds are left alone. Distance is
    // negative when shapes overlap, so of 0.01 and -0.02 the second, deeper one is kept.
    for (std::size_t i = first; i < out.size(); ++i) {
        if (out[i].a != a || out[i].b != b) continue;
        if (touch.distance < out[i].distance) out[i] = touch;
        return;
    }
    out.push_back(touch);
}

}  // namespace

// Adds to out without clearing it. One manifold covers two Bullet objects, and since a body can
// carry many colliders it may produce several pairs. Trigger overlaps come through as well,
// because triggers do get manifolds.
void BulletWorld::CollectContacts(std::vector<ShapeContact>& out) const {
    btDispatcher& dispatcher = impl_->dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const std::size_t first = out.size();
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            Collider* a = ColliderAt(manifold->getBody0(), p.m_index0);
            Collider* b = ColliderAt(manifold->getBody1(), p.m_index1);
            if (a && b && a != b) Fold(out, first, a, b, p);
        }
    }
}

namespace {

// Turns Bullet's ray hits into records at the end of out, keeping either the nearest or one per
// collider. The filter and the list are held by reference and must outlive the callback; first_
// marks where this ray's records begin.
class RayCallback final : public btCollisionWorld::RayResultCallback {
  public:
    RayCallback(const BulletWorld::ColliderFilter& accept, bool all, const Ray& ray, float length,
                std::vector<RayHitRecord>& out)
        : accept_(accept), all_(all), ray_(ray), length_(length), out_(out), first_(out.size()) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ObjectTag* tag = TagOf(proxy);
        if (!tag || tag->kind == ObjectTag::Kind::Rope) return false;
        // A body's parts are judged one by one as they are hit.
        return tag->kind == ObjectTag::Kind::Body || accept_(*tag->collider);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a body this number is the index of the compound's child, and for a lone triangle
        // mesh it is a triangle; ColliderAt uses it in the first case only.
        const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ColliderAt(r.m_collisionObject, part);
        // Returning the fraction unchanged discards the hit without shortening the ray, so things
        // behind a rejected collider can still be found.
        if (!collider || !accept_(*collider)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorld
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const float distance = r.m_hitFraction * length_;
        const RayHitRecord hit{collider, ray_.GetPoint(distance), glm::normalize(FromBt(normal)),
                               distance};
        m_collisionObject = r.m_collisionObject;
        if (all_)
            Keep(hit);
        else
            Replace(hit, r.m_hitFraction);
        return m_closestHitFraction;
    }

  private:
    void Replace(const RayHitRecord& hit, btScalar fraction) {
        // A smaller fraction makes Bullet report only nearer hits from here on, so the last one
        // stored is the nearest. Cutting the list back to first_ spares records the caller already
        // had.
        m_closestHitFraction = fraction;
        out_.resize(first_);
        out_.push_back(hit);
    }
    // One hit per collider, the nearest; a triangle mesh reports each triangle it crosses.
    void Keep(const RayHitRecord& hit) {
        for (std::size_t i = first_; i < out_.size(); ++i) {
            if (out_[i].collider != hit.collider) continue;
            if (hit.distance < out_[i].distance) out_[i] = hit;
            return;
        }
        out_.push_back(hit);
    }

    const BulletWorld::ColliderFilter& accept_;
    bool all_;
    Ray ray_;
    float length_;
    std::vector<RayHitRecord>& out_;
    std::size_t first_;
};

// How far the ray can go before it leaves every object's bounds.
float ReachWithin(const btBroadphaseInterface& broadphase, const Vec3& origin) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    // Measures to the farthest corner on each axis: with bounds from -10 to 10 and the origin at
    // zero this gives about 17.3, plus 1 to spare.
    const Vec3 far = glm::max(glm::abs(FromBt(lo) - origin), glm::abs(FromBt(hi) - origin));
    return glm::length(far) + 1.0f;
}

// Gathers the boxes along the ray without testing any shape.
class BoxesAlong final : public btBroadphaseRayCallback {
  public:
    BoxesAlong(const Ray& ray, float length, std::vector<Candidate>& out)
        : ray_(ray), length_(length), out_(out) {
        for (int i = 0; i < 3; ++i) {
            // A zero component would divide by zero, so a huge number stands in for infinity.
            m_rayDirectionInverse[i] =
                ray.direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / ray.direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // On each axis the smaller of a and b is where the ray enters, and the latest entry over
        // the three axes counts. Along +X from 0, a box from 4 to 6 gives 4, or 0.2 of a ray of
        // length 20. Starting at 0 covers an origin inside the box.
        float entry = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float a = (proxy->m_aabbMin[i] - ray_.origin[i]) * m_rayDirectionInverse[i];
            const float b = (proxy->m_aabbMax[i] - ray_.origin[i]) * m_rayDirectionInverse[i];
            entry = std::max(entry, std::min(a, b));
        }
        out_.push_back(
            {entry / length_, static_cast<const btCollisionObject*>(proxy->m_clientObject)});
        return true;
    }

  private:
    Ray ray_;
    float length_;
    std::vector<Candidate>& out_;
};

}  // namespace

// Shapes are tested nearest box first, and the search stops at the first box that starts past
// the nearest hit: Bullet's own walk would test every shape along the ray.
void BulletWorld::Raycast(const Ray& ray, float maxDistance, const ColliderFilter& accept, bool all,
                          std::vector<RayHitRecord>& out) const {
    // With no objects the broadphase has no bounds worth measuring the ray against.
    if (impl_->world.getNumCollisionObjects() == 0) return;
    // An endless ray is cut where the world ends, so hit fractions keep their precision.
    const float length = std::min(maxDistance, ReachWithin(impl_->broadphase, ray.origin));
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
    std::vector<Candidate>& candidates = impl_->candidates;
    candidates.clear();
    BoxesAlong boxes(ray, length, candidates);
    impl_->broadphase.rayTest(from, to, boxes);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.entry < b.entry; });
    RayCallback callback(accept, all, ray, length, out);
    const btTransform fromT(btQuaternion::getIdentity(), from),
        toT(btQuaternion::getIdentity(), to);
    for (const Candidate& c : candidates) {
        // With the nearest hit at 0.3, a box entered at 0.25 is still tested because its shape may
        // be closer, while one entered at 0.35 ends the search. When all hits are wanted the whole
        // list is walked.
        if (!all && c.entry > callback.m_closestHitFraction) break;
        // rayTestSingle does not consult the callback's filter, so it is asked here, which also
        // keeps ropes and rejected colliders from being tested.
        if (!callback.needsCollision(
                const_cast<btCollisionObject*>(c.object)->getBroadphaseHandle()))
            continue;
        btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(c.object),
                                        c.object->getCollisionShape(),
                                        c.object->getWorldTransform(), callback);
    }
}

// Proxies are made anew in the order the objects joined the world: the maps' order follows heap
// addresses, and the order of the new pairs decides the solver's, so one run could differ from
// the next with the same seed and steps.
void BulletWorld::RefilterPairs() {
    std::unordered_set<const btCollisionObject*> refilter;
    for (auto& [key, e] : impl_->colliders)
        if (e.object) refilter.insert(e.object.get());
    for (auto& [key, b] : impl_->bodies) refilter.insert(b.body.get());
    btCollisionObjectArray& objects = impl_->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (refilter.contains(objects[i])) impl_->world.refreshBroadphaseProxy(objects[i]);
}

}  // namespace engine
