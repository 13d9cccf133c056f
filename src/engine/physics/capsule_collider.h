// A capsule along one local axis: height runs end to end, caps included.
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    Vec3 center() const { return center_; }
    void setCenter(const Vec3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    // 0 along X, 1 along Y, 2 along Z.
    int direction() const { return direction_; }
    void setDirection(int direction);

    ColliderShape shape() const override;

  private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
