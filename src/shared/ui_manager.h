// The crafting scene's restart button: the same level starts again.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"

class UIManager : public engine::Behaviour {
  public:
    std::int32_t vibrationStatus = 0;

    void Restart();

  private:
    engine::Routine RestartAfterASecond();
};
