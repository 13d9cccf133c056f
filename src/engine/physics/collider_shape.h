// The plain description of a collider's shape that the physics backend builds its own shape
// from. Colliders hand it over; nothing here knows the backend.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/math.h"
#include "engine/mesh.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0.0f};
    Vec3 size{1.0f};      // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end
    int direction = 1;    // capsule axis: 0 X, 1 Y, 2 Z
    std::shared_ptr<const Mesh> mesh;
    std::uint64_t meshVersion = 0;  // so an edited mesh is rebuilt
    bool convex = false;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
