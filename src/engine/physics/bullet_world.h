// The Bullet side of physics behind plain engine types: colliders, bodies and ropes are keyed by
// their components, and each setter changes Bullet only where the wanted state differs from what
// it already holds. Nothing of Bullet shows through this header.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/mesh.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class Collider;
class Rope;

struct Pose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const Pose&) const = default;
};

struct ColliderState {
    ColliderShape shape;
    Vec3 scale{1.0f};                 // absolute lossy scale of the transform
    Pose pose;                        // world pose of the collider's transform
    const Rigidbody* body = nullptr;  // part of that body's shape; stands alone when empty
    bool trigger = false;
    int layer = 0;
    bool operator==(const ColliderState&) const = default;
};

struct BodyState {
    Pose pose;
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    std::uint32_t constraints = None;  // RigidbodyConstraints bits
    int layer = 0;
    bool operator==(const BodyState&) const = default;
};

struct BodyMotion {
    Pose pose;
    Vec3 velocity{0.0f};
    Vec3 angularVelocity{0.0f};
    bool sleeping = false;
};

struct RopeState {
    Vec3 start{0.0f};
    Vec3 end{0.0f};
    int segments = 1;
    float length = 0.0f;  // rest length; the distance between the ends when zero
    float mass = 1.0f;
    float stiffness = 1.0f;
    int iterations = 1;
    float damping = 0.0f;
    bool collides = false;
    int layer = 0;
    bool SameBuild(const RopeState& o) const;
};

// Two colliders whose shapes touch or overlap after a step.
struct ShapeContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    Vec3 point{0.0f};       // midway between the two surfaces at the deepest contact
    Vec3 normal{0.0f};      // from b towards a
    float distance = 0.0f;  // of the deepest contact; negative while overlapping
};

struct RayHitRecord {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

class BulletWorld {
  public:
    using ColliderFilter = std::function<bool(const Collider&)>;

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    // Bodies first, so colliders that join one find its current pose. Kinematic bodies take the
    // pose every time, dynamic ones only when teleport says the scene moved them.
    void SetBody(const Rigidbody* key, const BodyState& state, bool teleport);
    // Its colliders leave the world with it until they are set again.
    void RemoveBody(const Rigidbody* key);
    bool HasBody(const Rigidbody* key) const;
    BodyMotion MotionOf(const Rigidbody* key) const;
    void SetVelocity(const Rigidbody* key, const Vec3* linear, const Vec3* angular);
    void Apply(const Rigidbody* key, const Rigidbody::Push& push);
    void WakeUp(const Rigidbody* key);

    void SetCollider(Collider* key, const ColliderState& state);
    void RemoveCollider(Collider* key);
    Bounds BoundsOf(const Collider* key) const;

    void SetRope(const Rope* key, const RopeState& state);
    void RemoveRope(const Rope* key);
    void ReadRopeNodes(const Rope* key, std::vector<Vec3>& out) const;

    void Step(float seconds, const Vec3& gravity);
    void CollectContacts(std::vector<ShapeContact>& out) const;
    // ray.direction is unit length; appends the nearest hit, or with all the nearest per collider.
    void Raycast(const Ray& ray, float maxDistance, const ColliderFilter& accept, bool all,
                 std::vector<RayHitRecord>& out) const;
    // Layer rules changed: pairs are formed again under the new rules.
    void RefilterPairs();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
