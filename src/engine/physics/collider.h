// Base of the shapes the physics world knows. A collider is a behaviour so that disabling it, or
// deactivating its object, takes it out of the world (and ends its trigger overlaps).
#pragma once
#include "engine/behaviour.h"
#include "engine/mesh.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
  public:
    // A trigger reports overlaps and is hit by rays, but nothing bumps into it.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    // The nearest enabled rigidbody on this object or an ancestor, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; empty (at the object's position) while not in the world.
    Bounds bounds() const;

    void OnEnable() final;
    void OnDisable() final;

    // Engine internals: the shape the physics backend builds, in the transform's local space.
    virtual ColliderShape shape() const = 0;

  protected:
    Collider() = default;
    // Tells the physics world to rebuild this collider before its next query.
    void ShapeChanged();

  private:
    bool isTrigger_ = false;
};

}  // namespace engine
