// Advances every enabled animator once per tick, after the routines.
#pragma once
#include "engine/engine.h"

namespace engine {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    void Animate() override;
    // Animators enrol as they are created, so a tick walks them alone rather than testing the
    // type of every behaviour.
    static void Enrol(Animator& animator);
};

}  // namespace engine
