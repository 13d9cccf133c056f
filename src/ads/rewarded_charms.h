// Locked charms of the crafting modes, opened for good by a rewarded video.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class RewardedCharms : public engine::Behaviour {
  public:
    static inline engine::Ref<RewardedCharms> get;

    void Awake() override { get = this; }
    // Re-reads every charm key and hides the lock objects of the unlocked ones.
    void UnlockHooks() {}
};
