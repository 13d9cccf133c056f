/*
 * Ties a collider to the current PhysicsSystem, looked up anew on each call: enabling adds it,
 * disabling removes it, and a changed shape or trigger flag only marks the system as changed.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"

namespace engine {

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, so a body there wins over a parent's; a
    // disabled body is passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody>();
            body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || !enableCalled) return {transform().position(), Vec3(0.0f)};
    return physics->BoundsOf(*this);
}

void Collider::OnEnable() {
    if (auto* physics = PhysicsSystem::Current()) physics->Add(*this);
}

void Collider::OnDisable() {
    if (auto* physics = PhysicsSystem::Current()) physics->Remove(*this);
}

void Collider::ShapeChanged() {
    if (auto* physics = PhysicsSystem::Current()) physics->MarkChanged();
}

}  // namespace engine
