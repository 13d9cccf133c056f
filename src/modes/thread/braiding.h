// An animated braid driven by the finger: moving it plays the braid fast, holding still plays it
// slowly, with haptics to match, until the animation ends in the bottom knot.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/math.h"
#include "engine/ref.h"

class Braiding : public engine::Behaviour {
  public:
    static inline engine::Ref<Braiding> get;

    engine::Ref<engine::Animator> anim;
    engine::Vec3 lastMouseCoordinate{0.0f};
    bool mouseDown = false, stopParticles = false;
    engine::Ref<engine::ParticleSystem> effect1, effect2, bottomKnotEffect;
    engine::Ref<engine::GameObject> bottomKnot, UIGuide;
    std::int32_t vibrationStatus = 0;

    void Awake() override { get = this; }
    void Start() override;
    void Update() override;

    void AnimationEnd(std::string_view message);
    void UIDisappear(std::string_view message);

  private:
    void BraidWhileHeld();
    void SetSpeed(float speed);
};
