// A bead dispenser: a tap on its box drops a bead of the dispenser's colour from its own spot,
// unless a bead still sits in its volume. Standing over the thread, it drops the bead onto it.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/prefab.h"
#include "engine/ref.h"

class PropInstanciate : public engine::Behaviour {
  public:
    static inline engine::Ref<PropInstanciate> get;

    engine::Prefab propToInstanciate;
    // The material the template's copies share; ChangeColor paints it.
    engine::MaterialPtr propMaterial;
    engine::Vec4 color{1.0f};
    // The beads go under it, as the scroll's do, so they are merged and removed with the thread;
    // none leaves them at the root.
    engine::Ref<engine::GameObject> parentThread;
    bool stopInstantiate = false;
    engine::Ref<engine::ParticleSystem> effect;
    std::int32_t vibrationStatus = 0;
    engine::Ray castPoint{};
    engine::RaycastHit hit;

    void Awake() override { get = this; }
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void ChangeColor();

  private:
    void DropBeadIfBoxTapped();
};
