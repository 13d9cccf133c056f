// The wool-ball end of a thread: the nail it reaches stops colliding.
#pragma once
#include "engine/behaviour.h"

class MoveablePoint : public engine::Behaviour {
  public:
    bool nailHit = false;

    void OnTriggerEnter(engine::Collider& other) override;
};
