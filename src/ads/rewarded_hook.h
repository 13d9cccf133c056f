// Locked hooks of the crafting modes, opened for good by a rewarded video. The refresh
// operations run when the video's reward is applied, after the hook's key was stored as 1.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class RewardedHook : public engine::Behaviour {
  public:
    static inline engine::Ref<RewardedHook> get;

    void Awake() override { get = this; }

    void UnlockHooks_SHook() {}
    void UnlockHooks_HeartHook() {}
    void UnlockHooks_SmallHook() {}
    void UnlockHooks_FishHook() {}
    void UnlockHooks_BabeHook() {}
    void UnlockHooks_HappyHook() {}
    void UnlockHooks_LifeHook() {}
    void UnlockHooks_love() {}
    void UnlockHooks_YoloHook() {}
};
