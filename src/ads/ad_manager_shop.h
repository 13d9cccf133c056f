// The shop's ad service for furniture steps, gift boxes 4 to 8 and doubled offline income.
#pragma once
#include <atomic>
#include <memory>

#include "ads/rewarded_ad_channel.h"
#include "engine/behaviour.h"
#include "engine/ref.h"

// Requesters set a public flag and then call ShowRewardBasedVideo; the flags are cleared here, not
// by the requester.
class AdManagerShop : public engine::Behaviour {
  public:
    static inline engine::Ref<AdManagerShop> instance;

    // Atomic, so it may be set from a thread other than the one that runs Update, which swaps it
    // back to false.
    std::atomic<bool> giveReward{false};
    engine::Ref<engine::GameObject> shelfUI, carpetUI, sofaUI, sofa2UI, barChairUI, wallUI, FloorUI,
        lampUI, coffeeTableUI;
    bool upgradeShelf = false, upgradeCarpet = false, upgradeSofa = false, upgradeSofa2 = false,
         upgradeBarChair = false, upgradeWall = false, upgradeFloor = false, upgradeLamp = false,
         upgradeCoffeeTable = false;
    bool unlockGiftBox4 = false, unlockGiftBox5 = false, unlockGiftBox6 = false,
         unlockGiftBox7 = false, unlockGiftBox8 = false;
    bool claim2xIncome = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowRewardBasedVideo();

  private:
    void ApplyRaisedFlags();
    void ApplyUpgradeFlags();
    void ApplyGiftBoxFlags();
    // Declared after giveReward, so the channel is destroyed before the flag it was given.
    std::unique_ptr<RewardedAdChannel> channel_;
};
