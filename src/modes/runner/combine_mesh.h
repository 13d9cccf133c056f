// Merges its object's meshes into one, a sub-mesh per material, when it starts, so a piece built
// of many parts draws as one.
#pragma once
#include "engine/behaviour.h"

class CombineMesh : public engine::Behaviour {
  public:
    void Start() override;
};
