// A body the physics world moves. Dynamic bodies write their pose back to the transform after
// each step; kinematic ones follow the transform and push dynamic ones aside. The colliders on
// its object and on children without a rigidbody of their own make up its shape; its centre of
// mass is its transform's position.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, spread over the next step
    Impulse,         // newton seconds, at once
    Acceleration,    // like Force, whatever the mass
    VelocityChange,  // like Impulse, whatever the mass
};

// Axes, in world space, along which a body may not move or about which it may not turn; bits
// combine. Forces and contacts still act on the axes left free.
enum RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Behaviour {
  public:
    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }
    // Switchable at any time: a body made kinematic stops where it is.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    // Share of the velocity lost per second, as in v *= 1 - drag * dt.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    // RigidbodyConstraints bits. Switchable at any time: motion along a newly frozen axis stops.
    std::uint32_t constraints() const { return constraints_; }
    void setConstraints(std::uint32_t constraints);

    // World units per second; radians per second about the axis.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vec3& velocity);
    bool IsSleeping() const { return sleeping_; }
    void WakeUp() { wakeUp_ = true; }

    // Forces act in the next physics step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Moves the body there in the next physics step.
    void MovePosition(const Vec3& position) { movePosition_ = position; }
    void MoveRotation(const Quat& rotation) { moveRotation_ = rotation; }

    void OnEnable() final;
    void OnDisable() final;

    // Engine internals: what the physics system takes before a step and hands back after it.
    struct Push {
        Vec3 force{0.0f};
        std::optional<Vec3> position;  // where it acts; the centre of mass when empty
        ForceMode mode = ForceMode::Force;
        bool torque = false;
    };
    struct Commands {
        std::vector<Push> pushes;
        std::optional<Vec3> velocity;
        std::optional<Vec3> angularVelocity;
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        bool wakeUp = false;
    };
    Commands TakeCommands();
    void ReceiveMotion(const Vec3& velocity, const Vec3& angularVelocity, bool sleeping);

  private:
    void Queue(const Push& push);

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    std::uint32_t constraints_ = None;
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    bool sleeping_ = false;
    // Waiting for the next step.
    std::vector<Push> pushes_;
    std::optional<Vec3> setVelocity_;
    std::optional<Vec3> setAngularVelocity_;
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
    bool wakeUp_ = false;
};

}  // namespace engine
