// On the woven cord: before the ring may be turned, the cord moves under the parent that carries
// the turning, so the turn goes through the ring's own centre.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class ChangeScooieParent : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Parent;

    // Keeps the cord where it is in the world.
    void ChangeParentForRotation();
    engine::WireList ExpectedWires() const override;
};
