// Locked hooks of the crafting modes, opened for good by a rewarded video. The refresh
// operations run when the video's reward is applied, after the hook's key was stored as 1.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

// Scene component for the nine lockable hooks. The UnlockXHook methods start a request and the
// UnlockHooks_ methods finish it; between the two, the only record of the request is the flag on
// AdManager.
class RewardedHook : public engine::Behaviour {
  public:
    // Points to the instance that woke last and is empty before any has.
    static inline engine::Ref<RewardedHook> get;

    // Copies of the stored keys, filled in Start and again when a hook is refreshed. They are
    // results, so setting one does not unlock the hook.
    std::int32_t SHook = 0;
    std::int32_t heartHook = 0;
    std::int32_t smallHook = 0;
    std::int32_t fishHook = 0;
    std::int32_t babeHook = 0;
    std::int32_t happyHook = 0;
    std::int32_t lifeHook = 0;
    std::int32_t loveHook = 0;
    std::int32_t YOLOHook = 0;

    // Three lock objects per hook, hidden together once the hook is unlocked. Unset references are
    // skipped.
    engine::Ref<engine::GameObject> SHookObject1, SHookObject2, SHookObject3;
    engine::Ref<engine::GameObject> heartHookObject1, heartHookObject2, heartHookObject3;
    engine::Ref<engine::GameObject> smallHookObject1, smallHookObject2, smallHookObject3;
    engine::Ref<engine::GameObject> fishHookObject1, fishHookObject2, fishHookObject3;
    engine::Ref<engine::GameObject> babeHookObject1, babeHookObject2, babeHookObject3;
    engine::Ref<engine::GameObject> happyHookObject1, happyHookObject2, happyHookObject3;
    engine::Ref<engine::GameObject> lifeHookObject1, lifeHookObject2, lifeHookObject3;
    engine::Ref<engine::GameObject> loveHookObject1, loveHookObject2, loveHookObject3;
    engine::Ref<engine::GameObject> YOLOHookObject1, YOLOHookObject2, YOLOHookObject3;
    // Choice 1 carries the thread mode's hook choice, 2 the beads mode's, 3 the scoobie mode's.
    engine::Ref<engine::GameObject> SHookPointerDown1, SHookPointerDown2, SHookPointerDown3;
    engine::Ref<engine::GameObject> heartHookPointerDown1, heartHookPointerDown2,
        heartHookPointerDown3;
    engine::Ref<engine::GameObject> smallHookPointerDown1, smallHookPointerDown2,
        smallHookPointerDown3;
    engine::Ref<engine::GameObject> fishHookPointerDown1, fishHookPointerDown2,
        fishHookPointerDown3;
    engine::Ref<engine::GameObject> babeHookPointerDown1, babeHookPointerDown2,
        babeHookPointerDown3;
    engine::Ref<engine::GameObject> happyHookPointerDown1, happyHookPointerDown2,
        happyHookPointerDown3;
    engine::Ref<engine::GameObject> lifeHookPointerDown1, lifeHookPointerDown2,
        lifeHookPointerDown3;
    engine::Ref<engine::GameObject> loveHookPointerDown1, loveHookPointerDown2,
        loveHookPointerDown3;
    engine::Ref<engine::GameObject> YOLOHookPointerDown1, YOLOHookPointerDown2,
        YOLOHookPointerDown3;
    // The stored mode number, 1 to 3 for the modes that have a hook choice. It is read in Start
    // and not followed afterwards, so a mode stored later is not noticed by this instance.
    std::int32_t gameplayType = 0;

    void Awake() override { get = this; }
    void Start() override;

    // These raise the named hook's flag, lower the other eight and show the video. Without an
    // AdManager they do nothing.
    void UnlockSHook();
    void UnlockHeartHook();
    void UnlockSmallHook();
    void UnlockFishHook();
    void UnlockBabeHook();
    void UnlockHappyHook();
    void UnlockLifeHook();
    void UnlockLoveHook();
    void UnlockYOLOHook();

    // Call these only after the hook's key has been stored: they fit the hook without checking
    // that it is unlocked.
    void UnlockHooks_SHook();
    void UnlockHooks_HeartHook();
    void UnlockHooks_SmallHook();
    void UnlockHooks_FishHook();
    void UnlockHooks_BabeHook();
    void UnlockHooks_HappyHook();
    void UnlockHooks_LifeHook();
    void UnlockHooks_love();
    void UnlockHooks_YoloHook();

  private:
    // Defined in the source file, which keeps AdManager's flags out of this header.
    struct Hook;
    static const Hook kHooks[9];
    // In this and the next three methods, index is a row of kHooks from 0 to 8 and is not
    // range-checked.
    void RequestHook(int index);
    void RefreshHook(int index);
    void HideLocksIfUnlocked(int index);
    // Fits the hook only if the current mode's choice object is active in the scene.
    void SelectOnCurrentMode(int index);
};
