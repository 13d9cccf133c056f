#include "shared/effects.h"

#include "engine/effects/particle_system.h"

namespace effects {

void Play(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    // A burst already shown would not replay from OnEnable alone.
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace effects
