// Position, rotation and scale in a parent chain. Left-handed, Y up, Z forward.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
  public:
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        ++poseEpoch_;
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        localRotation_ = q;
        ++poseEpoch_;
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        ++poseEpoch_;
    }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) { setLocalRotation(Euler(e)); }

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void setEulerAngles(const Vec3& e) { setRotation(Euler(e)); }
    Vec3 lossyScale() const;

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);

    Transform* parent() const { return parent_; }
    // keepWorldPose keeps the world position, rotation and scale as they were.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;
    // First descendant (depth first) with this name, or nullptr.
    Transform* Find(std::string_view name) const;
    const std::vector<Transform*>& children() const { return children_; }

    // Rises whenever any transform's pose or parent changes, so caches of world poses (physics)
    // can tell that nothing has moved.
    static std::uint64_t poseEpoch() { return poseEpoch_; }

    // Engine only: unlinks from the parent without touching the pose (object destruction).
    void DetachFromParent();

  private:
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;       // maintained by SetParent and destruction
    std::vector<Transform*> children_;  // in sibling order
    static inline std::uint64_t poseEpoch_ = 0;
};

}  // namespace engine
