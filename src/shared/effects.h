// Plays a one-shot effect object (a particle burst) wired in a scene.
#pragma once
#include "engine/game_object.h"
#include "engine/ref.h"

namespace effects {

// Shows the object and restarts its particle emitter, if it has one.
void Play(const engine::Ref<engine::GameObject>& effect);

}  // namespace effects
