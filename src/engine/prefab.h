// Templates: a builder plus the template's own rotation and scale. Instantiate builds a fresh
// copy; its behaviours wake once the whole copy is built and wired.
#pragma once
#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"

namespace engine {

struct Prefab {
    std::string name;
    // Builds the copy at the root; the copy's root object is returned.
    std::function<GameObject*()> build;
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};

    explicit operator bool() const { return static_cast<bool>(build); }
};

// World position and rotation, then parented keeping them.
GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
// The template's own pose, local to the parent.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
