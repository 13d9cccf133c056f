/*
 * Keeps a box's centre and non-negative size, calls ShapeChanged after storing either, and packs
 * both into a ColliderShape.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::setCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::setSize(const Vec3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

}  // namespace engine
