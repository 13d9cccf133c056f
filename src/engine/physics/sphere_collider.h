// A sphere in the object's local space; the largest axis of the transform's scale sizes it.
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    Vec3 center() const { return center_; }
    void setCenter(const Vec3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShape shape() const override;

  private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
