/*
 * Runs a prefab's builder, applies the template's rotation and scale to the root, then places and
 * parents the copy. A missing builder or a null result gives null.
 */
#include "engine/prefab.h"

#include "engine/engine.h"

namespace engine {
namespace {

GameObject* Build(const Prefab& prefab) {
    if (!prefab.build) return nullptr;
    GameObject* copy = prefab.build();
    if (copy) {
        copy->transform().setLocalRotation(prefab.rotation);
        copy->transform().setLocalScale(prefab.scale);
    }
    return copy;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
    // Opened before the builder runs and held through parenting, so the copy's behaviours wake
    // only once it is in place.
    BuildScope scope;
    GameObject* copy = Build(prefab);
    if (!copy) return nullptr;
    copy->transform().setPosition(position);
    // Replaces the template's rotation that Build has just set; the template's scale stays.
    copy->transform().setRotation(rotation);
    if (parent) copy->transform().SetParent(parent, true);
    return copy;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    BuildScope scope;
    GameObject* copy = Build(prefab);
    if (copy && parent) copy->transform().SetParent(parent, false);
    return copy;
}

}  // namespace engine
