// Connects the install-attribution service at start and again whenever the app comes back.
#pragma once
#include "engine/behaviour.h"

class AttributionInit : public engine::Behaviour {
  public:
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Connect();
};
