// One bubble of a pop-it toy. A press on it pulls the bubble in with its magnet, clicks, knocks
// the toy, counts the pop and lets the pearl inside fall into the pearl box; after two seconds
// the popped shape is kept and the magnet rests. A popped bubble never pops again.
#pragma once
#include <cstdint>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"
#include "engine/wires.h"

class PoppingControl : public engine::Behaviour {
  public:
    static constexpr float kSettleAfter = 2.0f;
    static constexpr float kMagnetShare = 0.7f;  // of the way to its rest, per tick
    static inline const engine::Vec3 kMagnetLift{0.0f, 3.0f, 0.0f};
    static inline const engine::Vec3 kMagnetRest{0.0f, 0.0f, 1.0f};
    static inline const engine::Vec3 kKnock{0.0f, 0.0f, 1.0f};

    engine::Ref<engine::Transform> magnet;  // the bubble's first child
    engine::Ref<engine::Transform> pearl;   // the bubble's second child
    engine::Ref<engine::Transform> pearlBox;
    engine::Ref<engine::GameObject> fidget;  // the toy body, with its rigid body
    engine::Ref<engine::GameObject> transfer;
    engine::Ref<engine::AudioSource> popSound;
    std::uint32_t layer = engine::Physics::kAllLayers;
    bool startmoving = false;
    bool once = false;
    float delay = 0.0f;
    engine::Vec3 pointerDownMousePosition{0.0f};
    engine::Ray castPoint;
    engine::RaycastHit hit;
    std::int32_t vibrationStatus = 0;

    void Start() override;
    void Update() override;
    engine::WireList ExpectedWires() const override;

  private:
    bool PressedOnThisBubble();
    void Pop();
    void DropPearl();
    void Settle();
};
