// One manager's link to the rewarded-video SDK. The SDK calls in from its own thread; the only
// things done there are raising the manager's giveReward flag and asking for the next ad.
#pragma once
#include <atomic>
#include <string>

#include "platform/ad_sdk.h"

class RewardedAdChannel : public platform::AdListener {
  public:
    RewardedAdChannel(std::atomic<bool>& giveReward, std::string_view unitSettingName);
    ~RewardedAdChannel() override;
    RewardedAdChannel(const RewardedAdChannel&) = delete;
    RewardedAdChannel& operator=(const RewardedAdChannel&) = delete;

    // Subscribes, hands the SDK its key and asks it to initialise.
    void StartUp();
    void ShowRewardBasedVideo();
    void LoadRewardedAd();

    void OnSdkInitialized() override;
    void OnRewardedAdLoaded(std::string_view unitId) override;
    void OnRewardedAdLoadFailed(std::string_view unitId, const platform::AdErrorInfo& e) override;
    void OnRewardedAdFailedToDisplay(std::string_view unitId,
                                     const platform::AdErrorInfo& e) override;
    void OnRewardedAdDismissed(std::string_view unitId) override;
    void OnRewardedAdReceivedReward(std::string_view unitId, const platform::AdReward& r) override;

  private:
    void InitializeRewardedAds();

    std::atomic<bool>& giveReward_;
    std::string unitId_;
    platform::AdSdk* sdk_ = nullptr;  // the registry outlives every scene
    std::atomic<bool> handlersRegistered_{false};
    bool subscribed_ = false;
};
