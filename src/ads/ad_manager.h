// The ad service of the crafting, pop-it and runner scenes. Requesters raise a reward flag and
// ask for a video; once the SDK reports the reward earned, the raised flags are applied in table
// order at the next frame tick.
#pragma once
#include <atomic>
#include <memory>

#include "ads/rewarded_ad_channel.h"
#include "engine/behaviour.h"
#include "engine/ref.h"

class AdManager : public engine::Behaviour {
  public:
    static inline engine::Ref<AdManager> instance;

    std::atomic<bool> giveReward{false};
    bool unlockSHook = false, unlockHeartHook = false, unlockSmallHook = false,
         unlockFishHook = false, unlockBabeHook = false, unlockHappyHook = false,
         unlockLifeHook = false, unlockLoveHook = false, unlockYOLOHook = false;
    bool unlockFlowerCharm = false, unlockUnicornCharm = false, unlockMoonCharm = false,
         unlockCrownCharm = false, unlockCatCharm = false, unlockPandaCharm = false,
         unlockLipsticCharm = false, unlockHeartCharm = false, unlockShoeCharm = false;
    bool unlockSweetSticker = false, unlockLipSticker = false, unlockGogglesSticker = false,
         unlockCatSticker = false;
    bool unlockPumkin = false, unlockHat = false, unlockPot = false, unlockSpider = false,
         unlockShock = false, unlockBell = false, unlockBall = false;
    bool disableAdButtonFidget = false, disableAdButtonRunner = false;
    engine::Ref<engine::GameObject> adButtonFidget;
    engine::Ref<engine::GameObject> adButtonRunner;
    engine::Ref<engine::GameObject> disabledClaim2xButton;
    bool claim2xIncome = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowRewardBasedVideo();

  private:
    void ApplyRaisedFlags();
    void ApplyDecorationFlags();
    void ApplyIncomeDoubling();
    void FollowTheShownIncomePanel();
    std::unique_ptr<RewardedAdChannel> channel_;
};
