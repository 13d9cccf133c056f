// The shop's ad service for the mode panel: locked modes opened by a video, and the VIP thread
// bracelet, which always needs one.
#pragma once
#include <atomic>
#include <memory>

#include "ads/rewarded_ad_channel.h"
#include "engine/behaviour.h"
#include "engine/ref.h"

class AdManagerSelection : public engine::Behaviour {
  public:
    static inline engine::Ref<AdManagerSelection> instance;

    std::atomic<bool> giveReward{false};
    engine::Ref<engine::GameObject> beadsAd;
    engine::Ref<engine::GameObject> popitAd;
    engine::Ref<engine::GameObject> scoobieAd;
    engine::Ref<engine::GameObject> pearlAd;
    engine::Ref<engine::GameObject> typingAd;
    bool unlockBeads = false, unlockPopit = false, unlockScoobie = false, unlockPearl = false,
         unlockTyping = false, unlockVIP = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowRewardBasedVideo();

  private:
    void ApplyRaisedFlags();
    std::unique_ptr<RewardedAdChannel> channel_;
};
