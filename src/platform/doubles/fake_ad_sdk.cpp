// Ad SDK double.
#include "platform/doubles/fake_ad_sdk.h"

#include <algorithm>
#include <thread>

namespace platform {

// Records what the game asks for and keeps a small ad state: the units that are ready, and whether
// an ad is showing. Requests from the game notify nobody; listeners hear something only when a
// test calls CompleteInitialization or a Fire method. Those change the state first, where they
// have any to change, then pass a call to Deliver, which runs it on the listeners. One mutex
// guards the records and the state, and it is released before any listener runs.
void FakeAdSdk::SetSdkKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    keys_.emplace_back(key);
}

void FakeAdSdk::Initialize() {
    std::lock_guard lock(mutex_);
    ++initializeCount_;
}

void FakeAdSdk::LoadRewardedAd(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    loads_.emplace_back(unitId);
}

bool FakeAdSdk::IsRewardedAdReady(std::string_view unitId) const {
    std::lock_guard lock(mutex_);
    return ready_.contains(unitId);
}

void FakeAdSdk::ShowRewardedAd(std::string_view unitId) {
    std::lock_guard lock(mutex_);
    // Counted even when the unit isn't ready, so ShowCount gives requests, not ads that started.
    ++shows_[std::string(unitId)];
    if (const auto it = ready_.find(unitId); it != ready_.end()) {
        // One ready mark pays for one show: a second call without a new SetReady or FireLoaded
        // raises the count to 2 but starts nothing.
        ready_.erase(it);
        showing_ = true;
    }
}

bool FakeAdSdk::IsShowing() const {
    std::lock_guard lock(mutex_);
    return showing_;
}

float FakeAdSdk::SecondsLeft() const {
    std::lock_guard lock(mutex_);
    // ShowRewardedAd leaves secondsLeft_ alone, so an ad it starts reports the value last given to
    // SetShowing.
    return showing_ ? secondsLeft_ : 0;
}

void FakeAdSdk::CloseShownAd() {
    std::lock_guard lock(mutex_);
    // Counts a close even when nothing is showing. Listeners aren't told; a test that wants the
    // dismissal calls FireDismissed.
    ++closes_;
    showing_ = false;
}

std::vector<std::string> FakeAdSdk::SdkKeys() const {
    std::lock_guard lock(mutex_);
    return keys_;
}

int FakeAdSdk::InitializeCount() const {
    std::lock_guard lock(mutex_);
    return initializeCount_;
}

int FakeAdSdk::LoadCount(std::string_view unitId) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(loads_.begin(), loads_.end(), unitId));
}

int FakeAdSdk::ShowCount(std::string_view unitId) const {
    std::lock_guard lock(mutex_);
    const auto it = shows_.find(unitId);
    return it == shows_.end() ? 0 : it->second;
}

int FakeAdSdk::CloseCount() const {
    std::lock_guard lock(mutex_);
    return closes_;
}

std::vector<std::string> FakeAdSdk::LoadRequests() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

bool FakeAdSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void FakeAdSdk::SetReady(std::string_view unitId, bool ready) {
    std::lock_guard lock(mutex_);
    if (ready) {
        ready_.emplace(unitId);
    } else if (const auto it = ready_.find(unitId); it != ready_.end()) {
        ready_.erase(it);
    }
}

void FakeAdSdk::SetShowing(bool showing, float secondsLeft) {
    std::lock_guard lock(mutex_);
    showing_ = showing;
    secondsLeft_ = secondsLeft;
}

void FakeAdSdk::DeliverOnOtherThread(bool enabled) {
    std::lock_guard lock(mutex_);
    otherThread_ = enabled;
}

void FakeAdSdk::CompleteInitialization() {
    {
        // The lock must end with this block: Deliver takes the same non-recursive mutex and would
        // deadlock if it were still held.
        std::lock_guard lock(mutex_);
        initialized_ = true;
    }
    FireSdkInitialized();
}

void FakeAdSdk::FireSdkInitialized() {
    Deliver([](AdListener& listener) { listener.OnSdkInitialized(); });
}

void FakeAdSdk::FireLoaded(std::string_view unitId) {
    // Marked ready before the listeners run, so one that checks or shows the ad from its callback
    // finds it ready.
    SetReady(unitId, true);
    const std::string unit(unitId);
    Deliver([&](AdListener& listener) { listener.OnRewardedAdLoaded(unit); });
}

void FakeAdSdk::FireLoadFailed(std::string_view unitId, const AdErrorInfo& error) {
    const std::string unit(unitId);
    Deliver([&](AdListener& listener) { listener.OnRewardedAdLoadFailed(unit, error); });
}

void FakeAdSdk::FireFailedToDisplay(std::string_view unitId, const AdErrorInfo& error) {
    const std::string unit(unitId);
    Deliver([&](AdListener& listener) { listener.OnRewardedAdFailedToDisplay(unit, error); });
}

void FakeAdSdk::FireReward(std::string_view unitId, const AdReward& reward) {
    const std::string unit(unitId);
    Deliver([&](AdListener& listener) { listener.OnRewardedAdReceivedReward(unit, reward); });
}

void FakeAdSdk::FireDismissed(std::string_view unitId) {
    // The default argument also resets secondsLeft_ to 0.
    SetShowing(false);
    const std::string unit(unitId);
    Deliver([&](AdListener& listener) { listener.OnRewardedAdDismissed(unit); });
}

void FakeAdSdk::Deliver(const std::function<void(AdListener&)>& call) {
    bool otherThread = false;
    {
        std::lock_guard lock(mutex_);
        // Copied out so the lock is free during the callbacks; a listener may then call back in,
        // for example to LoadRewardedAd.
        otherThread = otherThread_;
    }
    if (!otherThread) {
        listeners_.ForEach(call);
        return;
    }
    // The join keeps the captured references valid and means the callbacks have finished on
    // return. A listener that waits for the firing thread would therefore block forever.
    std::thread([&] { listeners_.ForEach(call); }).join();
}

}  // namespace platform
