// What charms and stickers share once created: snapping onto a holder with the right tag, the
// haptic and sparkle of the snap, and the release that makes a hung item removable. Each kind
// keeps its own counter and live instance, and names the tag of its holders.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/ref.h"

class AttachmentProperties : public engine::Behaviour {
  public:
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

  protected:
    virtual std::string_view HolderTag() const = 0;
    // Counts one more attachment of this kind and returns how many there have been.
    virtual std::int32_t CountAttachment() = 0;
    virtual std::int32_t Attachments() const = 0;
    virtual void BecomeLive() = 0;
    // Between the snap's flag and its sparkle; the sticker writes its debug line here.
    virtual void OnSnapped() {}
};
