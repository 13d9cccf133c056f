// Changes a customer's face now and then; a blink-like face stays only briefly.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"

class ChangeExpression : public engine::Behaviour {
  public:
    std::vector<engine::MaterialPtr> expressions;
    std::int32_t random = 0;
    std::int32_t lastRandom = 0;
    std::int32_t materialIndexToChange = 0;

    void Start() override;

  private:
    engine::Routine ChangeFaces();
    void ShowFace(std::int32_t face);
};
