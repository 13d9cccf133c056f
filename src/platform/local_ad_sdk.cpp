// The local rewarded-video SDK: a timed work queue on one worker thread drives initialisation,
// loads and the video countdown; every result is delivered to all listeners from that thread.
// Due times are seconds of the SDK's time source, so the game may step that time itself.
#include "platform/local_ad_sdk.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace platform {
namespace {

// A setting in seconds; negative or unreadable values fall back to the default, and an hour is
// the most.
double SecondsSetting(const Settings& settings, std::string_view name, double fallback) {
    double seconds = settings.GetNumber(name, fallback);
    if (!(seconds >= 0) || !std::isfinite(seconds)) seconds = fallback;
    return std::min(seconds, 3600.0);
}

int CountSetting(const Settings& settings, std::string_view name) {
    const double count = settings.GetNumber(name, 0);
    return count >= 1 && count < 1e9 ? static_cast<int>(count) : 0;
}

const AdReward kReward{"reward", 1};

AdErrorInfo NoFill() {
    return {204, "NoFill", "no ad was available for this unit"};
}

AdErrorInfo NotReady() {
    return {-24, "AdNotReady", "no ad has been loaded for this unit"};
}

AdErrorInfo AlreadyShowing() {
    return {-23, "AdAlreadyShowing", "another ad is on screen"};
}

}  // namespace

LocalAdSdk::LocalAdSdk(const Settings& settings, Log& log, std::shared_ptr<const SdkTime> time)
    : log_(log),
      time_(time ? std::move(time) : std::make_shared<WallSdkTime>()),
      loadTime_(SecondsSetting(settings, setting::kAdLoadSeconds, 0.2)),
      videoTime_(SecondsSetting(settings, setting::kAdVideoSeconds, 2.0)),
      failLoads_(CountSetting(settings, setting::kAdFailLoads)),
      worker_([this] { RunWorker(); }) {}

LocalAdSdk::~LocalAdSdk() {
    {
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    queueChanged_.notify_all();
    worker_.join();
}

void LocalAdSdk::SetSdkKey(std::string_view key) {
    std::lock_guard lock(stateMutex_);
    sdkKey_ = key;
}

void LocalAdSdk::Initialize() {
    std::lock_guard lock(stateMutex_);
    if (initialized_) {
        // A late caller still hears that the SDK is ready, as with network SDKs.
        PostNotify([](AdListener& listener) { listener.OnSdkInitialized(); });
        return;
    }
    if (initializing_) return;
    initializing_ = true;
    if (sdkKey_.empty()) log_.Write(LogLevel::Warn, "ads: initialising without an SDK key");
    Post(kInitDelay, [this] { FinishInitialization(); });
}

bool LocalAdSdk::IsInitialized() const {
    std::lock_guard lock(stateMutex_);
    return initialized_;
}

void LocalAdSdk::FinishInitialization() {
    {
        std::lock_guard lock(stateMutex_);
        initialized_ = true;
        for (const std::string& unit : waitingForInit_) StartLoad(unit);
        waitingForInit_.clear();
    }
    log_.Write(LogLevel::Debug, "ads: SDK initialised");
    Notify([](AdListener& listener) { listener.OnSdkInitialized(); });
}

void LocalAdSdk::LoadRewardedAd(std::string_view unitId) {
    std::lock_guard lock(stateMutex_);
    const std::string unit(unitId);
    if (!loading_.insert(unit).second) return;  // one load per unit at a time
    if (initialized_) {
        StartLoad(unit);
    } else {
        waitingForInit_.push_back(unit);
    }
}

void LocalAdSdk::StartLoad(const std::string& unit) {
    Post(loadTime_, [this, unit] { FinishLoad(unit); });
}

void LocalAdSdk::FinishLoad(const std::string& unit) {
    bool failed = false;
    {
        std::lock_guard lock(stateMutex_);
        loading_.erase(unit);
        failed = loadsFinished_++ < failLoads_;
        if (!failed) ready_.insert(unit);
    }
    // Unit identifiers are settings and are never logged.
    log_.Write(LogLevel::Debug,
               failed ? "ads: a rewarded ad failed to load" : "ads: a rewarded ad is ready");
    if (failed) {
        const AdErrorInfo error = NoFill();
        Notify([&](AdListener& listener) { listener.OnRewardedAdLoadFailed(unit, error); });
    } else {
        Notify([&](AdListener& listener) { listener.OnRewardedAdLoaded(unit); });
    }
}

bool LocalAdSdk::IsRewardedAdReady(std::string_view unitId) const {
    std::lock_guard lock(stateMutex_);
    return ready_.contains(unitId);
}

void LocalAdSdk::ShowRewardedAd(std::string_view unitId) {
    std::lock_guard lock(stateMutex_);
    const std::string unit(unitId);
    const auto ready = ready_.find(unitId);
    if (showing_ || ready == ready_.end()) {
        const AdErrorInfo error = showing_ ? AlreadyShowing() : NotReady();
        PostNotify([unit, error](AdListener& listener) {
            listener.OnRewardedAdFailedToDisplay(unit, error);
        });
        return;
    }
    ready_.erase(ready);
    const std::uint64_t id = nextShowId_++;
    showing_ = Showing{unit, id, time_->Seconds() + videoTime_, false};
    Post(videoTime_, [this, id] { FinishVideo(id); });
    log_.Write(LogLevel::Debug, "ads: showing a rewarded ad");
}

void LocalAdSdk::FinishVideo(std::uint64_t showId) {
    std::string unit;
    {
        std::lock_guard lock(stateMutex_);
        if (!showing_ || showing_->id != showId) return;  // closed before the end
        showing_->ended = true;
        unit = showing_->unit;
        Post(kCloseAfterReward, [this, showId] { CloseByItself(showId); });
    }
    Notify([&](AdListener& listener) { listener.OnRewardedAdReceivedReward(unit, kReward); });
}

void LocalAdSdk::CloseByItself(std::uint64_t showId) {
    std::string unit;
    {
        std::lock_guard lock(stateMutex_);
        if (!showing_ || showing_->id != showId) return;  // the player closed it already
        unit = showing_->unit;
        showing_.reset();
    }
    Notify([&](AdListener& listener) { listener.OnRewardedAdDismissed(unit); });
}

void LocalAdSdk::CloseShownAd() {
    std::lock_guard lock(stateMutex_);
    if (!showing_) return;
    const std::string unit = showing_->unit;
    // The countdown read 0 (the overlay offered the close) before the worker reached the video's
    // end: the video was watched all the same, so its reward still comes first.
    const bool rewardDue = !showing_->ended && SecondsLeftLocked() == 0;
    showing_.reset();
    if (rewardDue) {
        PostNotify(
            [unit](AdListener& listener) { listener.OnRewardedAdReceivedReward(unit, kReward); });
    }
    PostNotify([unit](AdListener& listener) { listener.OnRewardedAdDismissed(unit); });
}

bool LocalAdSdk::IsShowing() const {
    std::lock_guard lock(stateMutex_);
    return showing_.has_value();
}

float LocalAdSdk::SecondsLeft() const {
    std::lock_guard lock(stateMutex_);
    if (!showing_ || showing_->ended) return 0;
    return SecondsLeftLocked();
}

float LocalAdSdk::SecondsLeftLocked() const {
    return std::max(0.0f, static_cast<float>(showing_->endsAt - time_->Seconds()));
}

void LocalAdSdk::Post(double delaySeconds, Task task) {
    const double due = time_->Seconds() + delaySeconds;
    {
        std::lock_guard lock(queueMutex_);
        queue_.emplace(std::make_pair(due, nextTaskOrder_++), std::move(task));
    }
    queueChanged_.notify_one();
}

void LocalAdSdk::PostNotify(std::function<void(AdListener&)> call) {
    Post(0.0, [this, call = std::move(call)] { Notify(call); });
}

// A listener that throws must not take the SDK's thread (and so every later notification) down.
void LocalAdSdk::RunGuarded(const Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        log_.Write(LogLevel::Error, std::string("ads: a listener threw: ") + e.what());
    } catch (...) {
        log_.Write(LogLevel::Error, "ads: a listener threw");
    }
}

void LocalAdSdk::RunWorker() {
    std::unique_lock lock(queueMutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            caughtUp_.notify_all();
            queueChanged_.wait(lock);
            continue;
        }
        const double ahead = queue_.begin()->first.first - time_->Seconds();
        if (ahead > 0) {
            caughtUp_.notify_all();
            queueChanged_.wait_for(lock, time_->LongestSleep(ahead));
            continue;
        }
        Task task = std::move(queue_.extract(queue_.begin()).mapped());
        running_ = true;
        lock.unlock();
        RunGuarded(task);
        lock.lock();
        running_ = false;
    }
    caughtUp_.notify_all();
}

bool LocalAdSdk::CaughtUpLocked() const {
    return stopping_ ||
           (!running_ && (queue_.empty() || queue_.begin()->first.first > time_->Seconds()));
}

void LocalAdSdk::CatchUp() {
    std::unique_lock lock(queueMutex_);
    queueChanged_.notify_one();  // a worker polling the stepped time need not wait for its poll
    caughtUp_.wait(lock, [this] { return CaughtUpLocked(); });
}

}  // namespace platform
