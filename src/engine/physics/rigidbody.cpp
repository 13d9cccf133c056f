/*
 * Stores a body's settings and queues what game code asks of it between physics steps. The physics
 * system drains the queue with TakeCommands before a step and returns the outcome through
 * ReceiveMotion, so the getters read a local copy and never query the world. Settings are read at
 * each sync and need no notification here.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace engine {

void Rigidbody::setMass(float mass) {
    // Keeps the mass above zero, since Bullet treats a body of zero mass as static.
    mass_ = std::max(mass, 1e-7f);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    velocity_ = angularVelocity_ = Vec3(0.0f);
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
}

void Rigidbody::setConstraints(std::uint32_t constraints) {
    constraints_ = constraints;
}

void Rigidbody::setVelocity(const Vec3& velocity) {
    if (isKinematic_) return;
    // Stored twice: the getter shows the new value at once, and the optional carries it to the
    // next step.
    velocity_ = velocity;
    setVelocity_ = velocity;
}

void Rigidbody::setAngularVelocity(const Vec3& velocity) {
    if (isKinematic_) return;
    angularVelocity_ = velocity;
    setAngularVelocity_ = velocity;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    Queue({force, std::nullopt, mode});
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    Queue({force, position, mode});
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    Queue({torque, std::nullopt, mode, true});
}

void Rigidbody::Queue(const Push& push) {
    // Pushes on a kinematic body are discarded, not saved for when it turns dynamic.
    if (!isKinematic_) pushes_.push_back(push);
}

Rigidbody::Commands Rigidbody::TakeCommands() {
    Commands c{std::move(pushes_), setVelocity_,  setAngularVelocity_,
               movePosition_,      moveRotation_, wakeUp_};
    // A moved-from vector has unspecified contents, hence the clear. The optionals were only
    // copied, and without a reset they would be applied again on every step.
    pushes_.clear();
    setVelocity_.reset();
    setAngularVelocity_.reset();
    movePosition_.reset();
    moveRotation_.reset();
    wakeUp_ = false;
    return c;
}

void Rigidbody::ReceiveMotion(const Vec3& velocity, const Vec3& angularVelocity, bool sleeping) {
    velocity_ = velocity;
    angularVelocity_ = angularVelocity;
    sleeping_ = sleeping;
}

void Rigidbody::OnEnable() {
    if (auto* physics = PhysicsSystem::Current()) physics->Add(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = PhysicsSystem::Current()) physics->Remove(*this);
}

}  // namespace engine
