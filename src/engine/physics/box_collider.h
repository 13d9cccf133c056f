// An axis-aligned box in the object's local space, scaled by the transform.
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec3 center() const { return center_; }
    void setCenter(const Vec3& center);
    Vec3 size() const { return size_; }
    void setSize(const Vec3& size);

    ColliderShape shape() const override;

  private:
    Vec3 center_{0.0f};
    Vec3 size_{1.0f};
};

}  // namespace engine
