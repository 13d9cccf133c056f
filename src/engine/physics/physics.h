// The physics module: colliders, rigidbodies, collision data and the world queries. Add a
// PhysicsSystem to the engine to run it; without one, rays hit nothing and bodies stand still.
//
// Rays hit triggers too (the game picks objects with them), never disabled colliders or
// inactive objects, and see everything created or moved this frame. Rays that start inside a
// shape do not hit it from within, and mesh colliders are hit from their front faces only.
//
// Callbacks (see contact_events.h): trigger enter, stay on every later physics step, exit, and
// collision enter, sent to the behaviours on both colliders' objects and their rigidbodies'
// objects, disabled behaviours included. Any trigger overlapping any collider counts.
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

struct RaycastHit {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Transform> transform;
    Ref<Rigidbody> rigidbody;
};

class Physics {
  public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr Vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    static inline Vec3 gravity = kDefaultGravity;

    // The nearest hit along the ray (its direction need not be unit length).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kAllLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kAllLayers);
    // Every collider along the ray once, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers);

    // Colliders on these layers stop touching: no contacts, no trigger or collision callbacks.
    // Rays are filtered by their layer mask alone.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Brings the world up to date with the transforms now; queries do it themselves.
    static void SyncTransforms();
    // Default gravity, every layer touching every layer.
    static void ResetSettings();

  private:
    static inline std::array<std::uint32_t, 32> layerContacts_ = [] {
        std::array<std::uint32_t, 32> all{};
        all.fill(kAllLayers);
        return all;
    }();
};

}  // namespace engine
