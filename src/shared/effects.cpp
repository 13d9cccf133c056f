#include "shared/effects.h"

namespace effects {

void Play(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) return;
    effect->SetActive(true);
}

}  // namespace effects
