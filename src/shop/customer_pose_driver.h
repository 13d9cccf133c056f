// Turns a customer's animator parameters into the poses it plays: walking while it moves, a nod
// at the counter, a head shake on refusing, one of four reactions to the wrapped bracelet and an
// arm held out for the box. Parameters that stay false leave the pose it was given (a waiting
// customer keeps its folded hands).
#pragma once
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/math.h"

class CustomerPoseDriver : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;

    // The state for these parameters; empty when none asks for a change.
    static std::string_view Choose(bool takeBox, int reaction, bool refused, bool moving,
                                   bool nodding);

  private:
    engine::Vec3 lastPosition_{0.0f};
    std::string chosen_;
};
