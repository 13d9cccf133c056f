// Draws every live particle system as quads turned toward each camera: one world layer per
// enabled camera that sees a system's object layer, far particles first so the blending holds.
// Register it with the renderer as a quad source.
#pragma once
#include <vector>

#include "engine/engine.h"
#include "engine/quad_batch.h"
#include "engine/texture.h"

namespace engine {

class ParticleQuadSource : public EngineSystem, public QuadSource {
  public:
    void CollectQuads(std::vector<QuadLayer>& out) override;
};

// A white dot whose alpha falls off smoothly to the edge, made once.
TexturePtr SoftDotTexture();

}  // namespace engine
