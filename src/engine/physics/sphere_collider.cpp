/*
 * Holds a sphere's centre and radius, calls ShapeChanged after each set, and copies both into a
 * ColliderShape.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

namespace engine {

void SphereCollider::setCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::setRadius(float radius) {
    // A negative radius keeps its size: -2 becomes 2.
    radius_ = std::abs(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

}  // namespace engine
