/*
 * Cleans each capsule value before storing it and then reports the change; shape() copies the
 * stored values into a plain description for the physics side.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::setCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::setDirection(int direction) {
    // Other axes snap to the nearest valid one: 5 becomes 2, -1 becomes 0.
    direction_ = std::clamp(direction, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace engine
