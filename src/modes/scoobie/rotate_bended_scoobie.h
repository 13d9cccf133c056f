// Turns the bent cord about its own up axis while the finger drags across it.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"

class RotateBendedScoobie : public engine::Behaviour {
  public:
    static inline engine::Ref<RotateBendedScoobie> get;

    float speed = 0.0f;  // degrees per pixel
    bool stopRotation = false;
    bool mouseDown = false;
    float currentMousePosX = 0.0f, lastMousePosX = 0.0f, deltaMouseX = 0.0f;
    engine::Vec3 pointerDownMousePosition{0.0f};
    engine::Ray castPoint{};
    engine::RaycastHit hit;
    std::uint32_t mask = engine::Physics::kAllLayers;

    void Awake() override { get = this; }
    void Update() override;

  private:
    void TurnWhileOnTheCord();
};
