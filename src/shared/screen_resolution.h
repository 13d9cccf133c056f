// Renders the game at 80% of the device's resolution in each direction, once per launch.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/render/display.h"

class ScreenResolution : public engine::Behaviour {
  public:
    static inline engine::Ref<ScreenResolution> Instance;
    static inline engine::Resolution curRes{};

    double curResHeight = 0.0;
    double curResWidth = 0.0;

    void Awake() override;
};
