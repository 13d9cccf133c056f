// Advances every enabled animator once per tick, after the routines.
#pragma once
#include "engine/engine.h"

namespace engine {

class AnimationSystem : public EngineSystem {
public:
    void Animate() override;
};

}  // namespace engine
