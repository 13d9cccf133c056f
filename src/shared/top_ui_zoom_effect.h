// Grows the top bar to its full size over 0.75 s when the scene starts.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

class TopUIZoomEffect : public engine::Behaviour {
  public:
    engine::Vec3 toScale{1.0f};

    void Start() override;
    // Hidden before the zoom is over (the routine stops with it): it lands on toScale at once,
    // so the element never stays part-grown.
    void OnDisable() override;

  private:
    engine::Routine Zoom();
    bool zooming_ = false;
};
