// Grows the top bar to its full size over 0.75 s when the scene starts.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

class TopUIZoomEffect : public engine::Behaviour {
  public:
    engine::Vec3 toScale{1.0f};

    void Start() override;

  private:
    engine::Routine Zoom();
};
