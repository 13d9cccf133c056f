// Test double: an ad SDK that records what the game asks and notifies only when the test fires.
// With DeliverOnOtherThread(true) each Fire* notifies from a fresh thread (joined before it
// returns), as the real SDK does, so thread hand-over in the game can be tested.
#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/ad_listener_set.h"
#include "platform/ad_sdk.h"

namespace platform {

class FakeAdSdk final : public AdSdk {
  public:
    void Subscribe(AdListener* listener) override { listeners_.Add(listener); }
    void Unsubscribe(AdListener* listener) override { listeners_.Remove(listener); }
    void SetSdkKey(std::string_view key) override;
    void Initialize() override;
    void LoadRewardedAd(std::string_view unitId) override;
    bool IsRewardedAdReady(std::string_view unitId) const override;
    // Records the request; a ready unit starts showing and stops being ready.
    void ShowRewardedAd(std::string_view unitId) override;
    bool IsShowing() const override;
    float SecondsLeft() const override;
    void CloseShownAd() override;

    // What the game asked for.
    std::vector<std::string> SdkKeys() const;
    int InitializeCount() const;
    int LoadCount(std::string_view unitId) const;
    int ShowCount(std::string_view unitId) const;
    int CloseCount() const;
    std::vector<std::string> LoadRequests() const;  // every unit, in order

    // Test controls.
    void SetReady(std::string_view unitId, bool ready);
    void SetShowing(bool showing, float secondsLeft = 0);
    void DeliverOnOtherThread(bool enabled);
    std::size_t ListenerCount() const { return listeners_.Size(); }

    // Notifications to every subscribed listener.
    void CompleteInitialization();  // marks initialised and fires OnSdkInitialized
    void FireSdkInitialized();
    void FireLoaded(std::string_view unitId);  // also marks the unit ready
    void FireLoadFailed(std::string_view unitId, const AdErrorInfo& error = {204, "NoFill", ""});
    void FireFailedToDisplay(std::string_view unitId,
                             const AdErrorInfo& error = {-24, "AdNotReady", ""});
    void FireReward(std::string_view unitId, const AdReward& reward = {"reward", 1});
    void FireDismissed(std::string_view unitId);  // also ends the showing
    bool IsInitialized() const;

  private:
    void Deliver(const std::function<void(AdListener&)>& call);

    AdListenerSet listeners_;
    mutable std::mutex mutex_;  // the game and the test may call from different threads
    std::vector<std::string> keys_;
    int initializeCount_ = 0;
    bool initialized_ = false;
    std::vector<std::string> loads_;
    std::map<std::string, int, std::less<>> shows_;
    int closes_ = 0;
    std::set<std::string, std::less<>> ready_;
    bool showing_ = false;
    float secondsLeft_ = 0;
    bool otherThread_ = false;
};

}  // namespace platform
