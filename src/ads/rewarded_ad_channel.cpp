/*
 * Carries one manager's ad requests to the SDK and the SDK's notifications back. StartUp leads to
 * OnSdkInitialized, which loads the first ad; after that a failed load, a failed display or a
 * dismissal each asks for the next one. The reward callback only raises giveReward_, a flag owned
 * by the manager, which must outlive this object.
 */
#include "ads/rewarded_ad_channel.h"

#include "platform/services.h"

RewardedAdChannel::RewardedAdChannel(std::atomic<bool>& giveReward,
                                     std::string_view unitSettingName)
    : giveReward_(giveReward) {
    auto& services = platform::Services::Get();
    sdk_ = services.adSdk.get();
    unitId_ = services.settings->Get(unitSettingName);
}

RewardedAdChannel::~RewardedAdChannel() {
    if (subscribed_) sdk_->Unsubscribe(this);  // waits out a notification in flight
}

void RewardedAdChannel::StartUp() {
    if (!subscribed_) {
        // Subscribing comes before Initialize, so this channel is already listening when the SDK
        // reports that it is ready.
        sdk_->Subscribe(this);
        subscribed_ = true;
    }
    sdk_->SetSdkKey(platform::Services::Get().settings->Get(platform::setting::kAdSdkKey));
    sdk_->Initialize();
}

void RewardedAdChannel::ShowRewardBasedVideo() {
    // With no ad ready the call does nothing, and the request is not kept for later.
    if (sdk_->IsRewardedAdReady(unitId_)) sdk_->ShowRewardedAd(unitId_);
}

void RewardedAdChannel::LoadRewardedAd() {
    sdk_->LoadRewardedAd(unitId_);
}

void RewardedAdChannel::OnSdkInitialized() {
    InitializeRewardedAds();
}

// Every manager hears every initialisation; the handlers go live once per manager.
void RewardedAdChannel::InitializeRewardedAds() {
    // exchange returns the old value: the first call sees false and loads, later calls see true
    // and return.
    if (handlersRegistered_.exchange(true)) return;
    LoadRewardedAd();
}

void RewardedAdChannel::OnRewardedAdLoaded(std::string_view) {}

void RewardedAdChannel::OnRewardedAdLoadFailed(std::string_view, const platform::AdErrorInfo&) {
    if (handlersRegistered_) LoadRewardedAd();
}

void RewardedAdChannel::OnRewardedAdFailedToDisplay(std::string_view,
                                                    const platform::AdErrorInfo& e) {
    if (!handlersRegistered_) return;
    platform::LogDebug("Rewarded ad failed to display with error code: " + e.codeName);
    LoadRewardedAd();
}

void RewardedAdChannel::OnRewardedAdDismissed(std::string_view) {
    if (!handlersRegistered_) return;
    platform::LogDebug("Rewarded ad dismissed");
    LoadRewardedAd();
}

void RewardedAdChannel::OnRewardedAdReceivedReward(std::string_view, const platform::AdReward&) {
    if (handlersRegistered_) giveReward_ = true;
}
