// Carried by every charm: snaps it onto a holder tagged "ChainAttachmentBox" and tells the drag and
// the remover that it hangs there and may be tapped off.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/ref.h"

class ChainProperties : public engine::Behaviour {
  public:
    static inline engine::Ref<ChainProperties> get;
    // Charm attachments since the process started; never reset.
    static inline std::int32_t counter = 0;
    static constexpr float kRemovableAfter = 0.5f;

    bool hasHitThread = false;
    bool mouseUp = false;
    float deltaTime = 0.0f;
    bool once = false;
    std::int32_t vibrationStatus = 0;
    engine::Ref<engine::GameObject> NextButtonShowOff;
    engine::Ref<engine::ParticleSystem> effect;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
