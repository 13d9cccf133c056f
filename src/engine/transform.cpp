/*
 * Stores only local position, rotation and scale, and works out world values on demand by
 * recursing up the parent chain, so nothing needs updating when an ancestor moves. World setters
 * run the other way: they convert through the parent and store a local value. Each link is held
 * twice, as the child's parent_ and as an entry in the parent's children_, and both sides must
 * change together. Pose and parent changes also raise poseEpoch_, so code that writes the fields
 * directly has to raise it too.
 */
#include "engine/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.h"

namespace engine {

Mat4 Transform::localToWorldMatrix() const {
    // Applied right to left: scale, then rotation, then translation, then the parent's matrix.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    ++poseEpoch_;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& world) {
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * world : world;
    ++poseEpoch_;
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is approximate under uneven scale: below
    // a parent scaled (2, 1, 1), a child turned 90 degrees about Z still reports 2 on x, though
    // its y axis is the one stretched.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::Translate(const Vec3& delta, Space space) {
    if (space == Space::Self)
        setPosition(position() + rotation() * delta);
    else
        setPosition(position() + delta);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat q = Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    const Quat q = AngleAxis(degrees, axis);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat q = AngleAxis(degrees, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    const Vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    // Left-handed look rotation: +Z towards the target.
    const Vec3 f = glm::normalize(dir);
    Vec3 r = glm::cross(worldUp, f);
    // Looking along worldUp leaves no sideways direction, as when looking straight up with the
    // default; kForward then stands in as up.
    if (glm::length(r) < 1e-6f) r = glm::cross(kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ++poseEpoch_;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read while the old parent is still linked, since all three depend on it.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    ++poseEpoch_;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        // Divides out the new parent's scale: world 6 under a parent of 3 stores 2. A zero parent
        // axis can't be divided out, so the world value is stored as it is.
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    gameObject().RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped against the list without this transform, so index counts the others: moving A to 2
    // in A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// The search starts at this transform, so it counts as its own child; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name == name) return child;
        if (Transform* deeper = child->Find(name)) return deeper;
    }
    return nullptr;
}

}  // namespace engine
