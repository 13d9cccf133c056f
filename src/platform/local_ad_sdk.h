// A local rewarded-video SDK that behaves like a network one: initialisation, loading and the
// video all take time, results arrive as notifications from the SDK's own worker thread, and a
// shown ad is consumed. Timings and failures come from settings (ad_load_seconds, ad_fail_loads,
// ad_video_seconds) so every path of the game's ad code can be played on a desktop. Every wait
// counts in the given SdkTime: real time by default, the game's own time when it steps it.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ad_listener_set.h"
#include "platform/ad_sdk.h"
#include "platform/log.h"
#include "platform/sdk_time.h"
#include "platform/settings.h"

namespace platform {

class LocalAdSdk final : public AdSdk {
  public:
    // Without a time source the SDK counts real time.
    LocalAdSdk(const Settings& settings, Log& log, std::shared_ptr<const SdkTime> time = nullptr);
    // Stops the worker; pending work is dropped and no notification follows. Not to be called from
    // inside a notification.
    ~LocalAdSdk() override;
    LocalAdSdk(const LocalAdSdk&) = delete;
    LocalAdSdk& operator=(const LocalAdSdk&) = delete;

    void Subscribe(AdListener* listener) override { listeners_.Add(listener); }
    void Unsubscribe(AdListener* listener) override { listeners_.Remove(listener); }
    void SetSdkKey(std::string_view key) override;
    void Initialize() override;
    void LoadRewardedAd(std::string_view unitId) override;
    bool IsRewardedAdReady(std::string_view unitId) const override;
    void ShowRewardedAd(std::string_view unitId) override;
    bool IsShowing() const override;
    float SecondsLeft() const override;
    void CloseShownAd() override;
    void CatchUp() override;

    bool IsInitialized() const;

    // How long initialisation takes; the auto-close pause after the reward (seconds).
    static constexpr double kInitDelay = 0.1;
    static constexpr double kCloseAfterReward = 0.3;

  private:
    using Task = std::function<void()>;
    struct Showing {
        std::string unit;
        std::uint64_t id = 0;
        double endsAt = 0;
        bool ended = false;  // the reward was granted; closing is all that is left
    };

    // Queue work on the worker; callable with the state lock held (lock order: state, queue).
    void Post(double delaySeconds, Task task);
    void PostNotify(std::function<void(AdListener&)> call);
    void RunWorker();
    void RunGuarded(const Task& task);
    // Needs the queue lock: nothing is running and nothing left is due yet.
    bool CaughtUpLocked() const;
    void FinishInitialization();
    void StartLoad(const std::string& unit);
    void FinishLoad(const std::string& unit);
    void FinishVideo(std::uint64_t showId);
    void CloseByItself(std::uint64_t showId);
    // What the overlay's countdown reads; needs the state lock and a video showing.
    float SecondsLeftLocked() const;
    // Must be called without the state lock, so listeners can call back into the SDK.
    void Notify(const std::function<void(AdListener&)>& call) { listeners_.ForEach(call); }

    Log& log_;
    const std::shared_ptr<const SdkTime> time_;
    const double loadTime_;
    const double videoTime_;
    const int failLoads_;

    mutable std::mutex stateMutex_;
    std::string sdkKey_;  // never logged
    bool initializing_ = false;
    bool initialized_ = false;
    std::set<std::string, std::less<>> loading_;
    std::set<std::string, std::less<>> ready_;
    std::vector<std::string> waitingForInit_;
    int loadsFinished_ = 0;
    std::optional<Showing> showing_;
    std::uint64_t nextShowId_ = 1;

    AdListenerSet listeners_;

    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::condition_variable caughtUp_;  // the worker ran out of due work
    bool running_ = false;              // a task is being run, outside the lock
    // Ordered by due time, then by posting order.
    std::map<std::pair<double, std::uint64_t>, Task> queue_;
    std::uint64_t nextTaskOrder_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // last member: it starts once everything above exists
};

}  // namespace platform
