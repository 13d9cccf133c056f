// Slides the shop camera along the showcase wall while a finger drags across the screen.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

class ShowcaseCameraMovement : public engine::Behaviour {
  public:
    bool bDragging = false;
    engine::Vec3 oldPos{0.0f};
    engine::Vec3 panOrigin{0.0f};
    float panSpeed = 20.0f;
    engine::Vec3 destination{0.0f};

    static constexpr float kHeight = 17.4f;
    static constexpr float kRightmostX = -5.1f;
    static constexpr float kLeftmostX = -28.8f;

    void Update() override;

  private:
    engine::Vec3 PointerInViewport() const;
};
