// Keeps a Bullet world in step with the scene: colliders, rigidbodies and ropes join it when they
// are enabled and leave it when disabled or destroyed. Each fixed step it brings the world up to
// date with the transforms, advances it by exactly one fixed step, writes dynamic bodies back and
// sends the trigger and collision callbacks.
#pragma once
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"
#include "engine/mesh.h"

namespace engine {

class Collider;
class Rigidbody;
class Rope;
struct RaycastHit;

class PhysicsSystem final : public EngineSystem {
  public:
    // A new system starts from the default gravity and layer rules.
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The system of the current engine, or nullptr.
    static PhysicsSystem* Current();

    void FixedStep() override;
    void BeforeSceneUnload() override;
    void AfterSceneLoad() override;

    // Engine internals, called by the components and by Physics.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Rope& rope);
    void Remove(Rope& rope);
    void MarkChanged() { changed_ = true; }
    void LayerRulesChanged();
    // Brings the world up to date when something moved or changed since the last time.
    void SyncIfChanged();
    void Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool all,
                 std::vector<RaycastHit>& hits);
    Bounds BoundsOf(const Collider& collider);
    // World positions of the rope's nodes after the last step; empty before its first.
    const std::vector<Vec3>& NodesOf(const Rope& rope) const;

  private:
    struct Impl;
    void Sync();
    void SyncBodies();
    void SyncColliders();
    void SyncRopes();
    void WriteBack();
    void ReadRopes();
    void AdoptExisting();

    std::unique_ptr<Impl> impl_;
    bool changed_ = true;
    std::uint64_t syncedEpoch_ = 0;
};

}  // namespace engine
