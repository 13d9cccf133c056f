// The pearl box: a pearl falling into it turns solid, so the pearls pile up on its floor instead
// of dropping through one another.
#pragma once
#include "engine/behaviour.h"

class EnablePearlCollider : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};
