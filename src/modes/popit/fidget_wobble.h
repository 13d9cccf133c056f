// Brings a knocked toy back to its starting tilt, but only once the finger has been off it for
// a moment, so a run of quick pops keeps it rocking.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

class FidgetWobble : public engine::Behaviour {
  public:
    static constexpr float kRestAfter = 0.3f;
    static constexpr float kReturnShare = 0.3f;  // of the way to rest, per tick

    engine::Quat initRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool mouseDown = false;
    float deltaTime = 0.0f;

    void Start() override { initRot = transform().localRotation(); }
    void Update() override;
};
