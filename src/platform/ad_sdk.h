// Rewarded-video ad SDK. Notifications are process-wide (every listener hears every unit) and
// arrive on the SDK's own thread, never on the game's frame loop.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct AdErrorInfo {
    int code = 0;
    std::string codeName;  // e.g. "NoFill"
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// Handlers are called from the SDK thread; they must only hand work over to the frame loop.
class AdListener {
  public:
    virtual ~AdListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnRewardedAdLoaded(std::string_view unitId) = 0;
    virtual void OnRewardedAdLoadFailed(std::string_view unitId, const AdErrorInfo& error) = 0;
    virtual void OnRewardedAdFailedToDisplay(std::string_view unitId, const AdErrorInfo& error) = 0;
    virtual void OnRewardedAdDismissed(std::string_view unitId) = 0;
    virtual void OnRewardedAdReceivedReward(std::string_view unitId, const AdReward& reward) = 0;
};

class AdSdk {
  public:
    virtual ~AdSdk() = default;
    // After Unsubscribe returns, the listener is never called again (a call in flight has
    // finished), so a listener may be destroyed right after.
    virtual void Subscribe(AdListener* listener) = 0;
    virtual void Unsubscribe(AdListener* listener) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    // Notifies OnSdkInitialized to every listener once initialisation completes.
    virtual void Initialize() = 0;
    // Safe to call from any thread, including from inside a notification.
    virtual void LoadRewardedAd(std::string_view unitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view unitId) const = 0;
    virtual void ShowRewardedAd(std::string_view unitId) = 0;
    // True while a video covers the game (the overlay draws it and offers the close button).
    virtual bool IsShowing() const = 0;
    // Seconds left of the video being shown, 0 when none.
    virtual float SecondsLeft() const = 0;
    // The player presses the overlay's close button; the reward is earned only if the video ended.
    virtual void CloseShownAd() = 0;
    // For a game that steps the SDK's time: returns once everything due by the time last handed
    // over has happened (loads finished, notifications sent), so what the next frame reads does
    // not depend on how quickly the SDK's thread got its turn. An SDK on real time does nothing.
    virtual void CatchUp() {}
};

}  // namespace platform
