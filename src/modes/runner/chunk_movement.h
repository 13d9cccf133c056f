// One piece of the runner's track: once the pearl style is chosen it slides toward the player
// along its own x axis by a fixed amount each tick, and stops for good at the finish.
#pragma once
#include "engine/behaviour.h"

class ChunkMovement : public engine::Behaviour {
  public:
    float speed = 0.0f;  // distance per frame tick
    bool isSelectionDone = false;

    void Update() override;
};
