// Small helpers the thread mode's behaviours share for wired objects that may be missing.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/camera.h"
#include "engine/effects/particle_system.h"
#include "engine/game_object.h"
#include "engine/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"

namespace thread_mode {

using engine::Show;

// Activates the effect's object and restarts it.
inline void Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (!effect) return;
    effect->gameObject().SetActive(true);
    effect->Play();
}

inline void Deactivate(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->gameObject().SetActive(false);
}

inline engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
}

inline void SetRendererEnabled(const engine::Ref<engine::GameObject>& object, bool enabled) {
    if (auto* r = RendererOf(object)) r->setEnabled(enabled);
}

// The nearest hit of a ray from the main camera through a screen point, if any.
inline std::optional<engine::RaycastHit> CastFromCamera(
    const engine::Vec3& screenPoint, std::uint32_t mask,
    float maxDistance = engine::Physics::kInfinity) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, maxDistance, mask))
        return std::nullopt;
    return hit;
}

inline bool HitTagged(const engine::RaycastHit& hit, std::string_view tag) {
    return hit.collider && hit.collider->gameObject().CompareTag(tag);
}

}  // namespace thread_mode
