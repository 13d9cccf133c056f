// What a collision callback learns: the other collider, where the two touch and how fast they
// met.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};        // points from the other collider towards this one
    float separation = 0.0f;  // negative while the two overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    Ref<Collider> collider;    // the other one
    Ref<Rigidbody> rigidbody;  // the other collider's rigidbody, if any
    Ref<Transform> transform;
    Ref<GameObject> gameObject;
    Vec3 relativeVelocity{0.0f};  // the other body's velocity as seen from this one
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }
};

}  // namespace engine
