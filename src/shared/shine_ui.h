// Sweeps a shine across an image: 2 s from one side to the other, a 0.4 s rest, again.
#pragma once
#include "engine/behaviour.h"
#include "engine/material.h"

class ShineUI : public engine::Behaviour {
  public:
    float deltaTime = 0.0f;
    float shineValue = 0.0f;
    engine::MaterialPtr mb;

    void Start() override;
    void Update() override;
};
