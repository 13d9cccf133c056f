// Locked stickers of the crafting modes, opened for good by a rewarded video.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class RewardedStickers : public engine::Behaviour {
  public:
    static inline engine::Ref<RewardedStickers> get;

    void Awake() override { get = this; }
    // Re-reads every sticker key and hides the lock objects of the unlocked ones.
    void UnlockHooks() {}
};
