// Turns the bent ring about its own right axis while the finger drags sideways over it, except
// while a charm is being dragged.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"

class RotateBendedThread : public engine::Behaviour {
  public:
    static inline engine::Ref<RotateBendedThread> get;

    bool stopRotation = false;
    float speed = 0.0f;  // degrees per pixel
    std::uint32_t mask = engine::Physics::kAllLayers;
    bool mouseDown = false;
    float lastMousePosX = 0.0f, currentMousePosX = 0.0f, deltaMouseX = 0.0f;
    engine::Ray castPoint{};
    engine::RaycastHit hit;

    void Awake() override { get = this; }
    void Update() override;

  private:
    void TurnWhileOnTheRing();
};
