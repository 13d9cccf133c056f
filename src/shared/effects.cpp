#include "shared/effects.h"

#include "engine/effects/particle_system.h"

namespace effects {

void Play(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return;
    const bool wasShown = effect->activeSelf();
    effect->SetActive(true);
    // Showing starts an emitter by itself; one already shown must be told to start again.
    if (wasShown)
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace effects
