// The local ad SDK as the game sees it: notifications from the SDK's thread in the order a network
// SDK sends them, consumed readiness, failures that heal, no reward for a closed video, and
// listeners that can leave at any moment without being called afterwards; with stepped time, every
// wait counts the game's seconds instead of the wall clock's.
#include "platform/local_ad_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "platform/doubles/map_settings.h"
#include "platform/doubles/recording_log.h"
#include "platform/sdk_time.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Records notifications as "kind:unit[:detail]" and lets the test wait for one.
class RecordingListener : public AdListener {
  public:
    void OnSdkInitialized() override { Add("init"); }
    void OnRewardedAdLoaded(std::string_view unit) override { Add("loaded:" + std::string(unit)); }
    void OnRewardedAdLoadFailed(std::string_view unit, const AdErrorInfo& error) override {
        Add("load-failed:" + std::string(unit) + ":" + error.codeName);
    }
    void OnRewardedAdFailedToDisplay(std::string_view unit, const AdErrorInfo& error) override {
        Add("display-failed:" + std::string(unit) + ":" + error.codeName);
    }
    void OnRewardedAdDismissed(std::string_view unit) override {
        Add("dismissed:" + std::string(unit));
    }
    void OnRewardedAdReceivedReward(std::string_view unit, const AdReward& reward) override {
        Add("reward:" + std::string(unit) + ":" + reward.label + ":" +
            std::to_string(reward.amount));
    }

    // Waits (up to a generous bound, so a slow machine never fails the test) for `count` events.
    std::vector<std::string> WaitForCount(std::size_t count) {
        // Returns a copy taken under the lock. On timeout it returns whatever has arrived, so
        // callers must compare the result or check state afterwards; the wait itself reports
        // nothing.
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping, so events that arrived earlier are not missed.
        // It asks for at least `count`, so the copy may hold more.
        changed_.wait_for(lock, 10s, [&] { return events_.size() >= count; });
        return events_;
    }
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    bool CalledOnOtherThread() {
        std::lock_guard lock(mutex_);
        return otherThread_;
    }

  private:
    // Runs on whichever thread delivers the notification, so the list and the flag are changed
    // under the same mutex that the waiting test thread uses.
    void Add(std::string event) {
        std::lock_guard lock(mutex_);
        // The flag is sticky: one call from a thread other than the owner sets it for the rest of
        // the listener's life.
        otherThread_ = otherThread_ || std::this_thread::get_id() != owner_;
        events_.push_back(std::move(event));
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
    // Evaluated while the listener is constructed, so the owner is the thread that creates it,
    // which in these tests is the test's own thread.
    std::thread::id owner_ = std::this_thread::get_id();
    bool otherThread_ = false;
};

// The values stay text, as settings hold them, so a test can also pass something that is not a
// number.
MapSettings Timings(const char* loadSeconds, const char* videoSeconds, const char* failLoads) {
    MapSettings settings;
    settings.Set(setting::kAdLoadSeconds, loadSeconds);
    settings.Set(setting::kAdVideoSeconds, videoSeconds);
    settings.Set(setting::kAdFailLoads, failLoads);
    return settings;
}

using Events = std::vector<std::string>;

TEST(LocalAdSdkTest, LoadShowRewardAndDismissArriveInOrderFromTheSdkThread) {
    RecordingListener listener;
    RecordingLog log;
    const MapSettings settings = Timings("0.01", "0.05", "0");
    // Declared after the listener, log and settings, so it is destroyed first. Its thread may
    // still be notifying or logging until then, and those objects must outlive it. The other tests
    // here keep the same order.
    LocalAdSdk sdk(settings, log);
    sdk.Subscribe(&listener);
    sdk.SetSdkKey("key-that-must-stay-secret");
    sdk.Initialize();
    EXPECT_EQ(listener.WaitForCount(1), (Events{"init"}));
    EXPECT_TRUE(sdk.IsInitialized());

    sdk.LoadRewardedAd("unit-secret-a");
    listener.WaitForCount(2);
    ASSERT_TRUE(sdk.IsRewardedAdReady("unit-secret-a"));
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit-b"));

    sdk.ShowRewardedAd("unit-secret-a");
    EXPECT_TRUE(sdk.IsShowing());
    EXPECT_GT(sdk.SecondsLeft(), 0.0f);
    // Time already runs between the show and this read, so the test checks a range, above 0 and at
    // most the configured 0.05, rather than an exact value.
    EXPECT_LE(sdk.SecondsLeft(), 0.05f);
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit-secret-a")) << "showing consumes the loaded ad";

    // The reward must come before the dismissal. Its label and amount, "reward" and 1, are what
    // the local SDK gives.
    EXPECT_EQ(listener.WaitForCount(4),
              (Events{"init", "loaded:unit-secret-a", "reward:unit-secret-a:reward:1",
                      "dismissed:unit-secret-a"}));
    EXPECT_FALSE(sdk.IsShowing());
    EXPECT_EQ(sdk.SecondsLeft(), 0.0f);
    EXPECT_TRUE(listener.CalledOnOtherThread());
    // Both the SDK key and the unit name contain "secret", so this single search covers a leak of
    // either one.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST(LocalAdSdkTest, TheFirstConfiguredLoadsFailWithNoFillThenLoadsSucceed) {
    RecordingListener listener;
    RecordingLog log;
    // Load time 0, video 1 second, and the first two loads set to fail.
    const MapSettings settings = Timings("0", "1", "2");
    LocalAdSdk sdk(settings, log);
    sdk.Subscribe(&listener);
    sdk.Initialize();
    listener.WaitForCount(1);
    for (std::size_t attempt = 0; attempt < 3; ++attempt) {
        sdk.LoadRewardedAd("shop");
        // One event comes from Initialize and one from each attempt: attempt 0 waits for 2 events,
        // attempt 2 for 4. Waiting each time matters because a load requested while the same unit
        // is still loading is ignored.
        listener.WaitForCount(attempt + 2);
    }
    EXPECT_EQ(listener.Events(), (Events{"init", "load-failed:shop:NoFill",
                                         "load-failed:shop:NoFill", "loaded:shop"}));
    EXPECT_TRUE(sdk.IsRewardedAdReady("shop"));
}

TEST(LocalAdSdkTest, ClosingBeforeTheEndDismissesWithoutAReward) {
    RecordingListener listener;
    RecordingLog log;
    // A 30 second video can't end by itself during the test, so the dismissal must come from the
    // close call.
    const MapSettings settings = Timings("0", "30", "0");
    LocalAdSdk sdk(settings, log);
    sdk.Subscribe(&listener);
    sdk.Initialize();
    sdk.LoadRewardedAd("crafting");
    listener.WaitForCount(2);
    sdk.ShowRewardedAd("crafting");
    ASSERT_TRUE(sdk.IsShowing());
    EXPECT_GT(sdk.SecondsLeft(), 20.0f);

    sdk.CloseShownAd();
    // The state changes before CloseShownAd returns, while the notification is waited for
    // separately on the next line.
    EXPECT_FALSE(sdk.IsShowing());
    EXPECT_EQ(listener.WaitForCount(3), (Events{"init", "loaded:crafting", "dismissed:crafting"}));
    sdk.CloseShownAd();  // nothing is showing: no second dismissal
    // The first show used up the loaded ad and closing did not give it back, so this attempt
    // reports AdNotReady. It also proves that the second close sent nothing, since the failure is
    // the fourth event.
    sdk.ShowRewardedAd("crafting");
    EXPECT_EQ(listener.WaitForCount(4).back(), "display-failed:crafting:AdNotReady");
}

TEST(LocalAdSdkTest, ShowingWhatIsNotLoadedOrWhileShowingFailsToDisplay) {
    RecordingListener listener;
    RecordingLog log;
    const MapSettings settings = Timings("0", "30", "0");
    LocalAdSdk sdk(settings, log);
    sdk.Subscribe(&listener);
    // Called before Initialize on purpose: a failed show is still reported to listeners, ahead of
    // any init event.
    sdk.ShowRewardedAd("never-loaded");
    EXPECT_EQ(listener.WaitForCount(1), (Events{"display-failed:never-loaded:AdNotReady"}));
    EXPECT_FALSE(sdk.IsShowing());

    sdk.Initialize();
    sdk.LoadRewardedAd("a");
    sdk.LoadRewardedAd("b");
    // The four events are the earlier display failure, init, and one load each for a and b.
    listener.WaitForCount(4);
    sdk.ShowRewardedAd("a");
    sdk.ShowRewardedAd("b");
    EXPECT_EQ(listener.WaitForCount(5).back(), "display-failed:b:AdAlreadyShowing");
    // A show refused because another video is running does not consume the ad that was asked for.
    EXPECT_TRUE(sdk.IsRewardedAdReady("b"));
}

TEST(LocalAdSdkTest, EveryListenerHearsEveryUnitAndLoadsWaitForInitialisation) {
    RecordingListener first;
    RecordingListener second;
    RecordingLog log;
    const MapSettings settings = Timings("0", "1", "0");
    LocalAdSdk sdk(settings, log);
    sdk.Subscribe(&first);
    sdk.Subscribe(&second);
    sdk.Subscribe(&second);  // subscribing twice still means one call per notification
    // Requested before Initialize, so the loads are held back. The expected list shows them
    // delivered after init, in the order they were asked for.
    sdk.LoadRewardedAd("shop");
    sdk.LoadRewardedAd("selection");
    sdk.LoadRewardedAd("shop");  // already loading: ignored
    EXPECT_FALSE(sdk.IsRewardedAdReady("shop"));
    sdk.Initialize();
    const Events expected{"init", "loaded:shop", "loaded:selection"};
    EXPECT_EQ(first.WaitForCount(3), expected);
    EXPECT_EQ(second.WaitForCount(3), expected);
    std::this_thread::sleep_for(20ms);  // room for a wrong extra notification to show up
    // Three load requests give two loaded events because the repeated "shop" is dropped. With init
    // that makes 3; a fourth would mean the duplicate went through.
    EXPECT_EQ(first.Events().size(), 3u);
}

TEST(LocalAdSdkTest, ANegativeOrUnreadableTimingFallsBackToItsDefault) {
    // Covers a negative number and two texts that are not numbers, one for each setting.
    MapSettings settings = Timings("-5", "soon", "many");
    RecordingLog log;
    RecordingListener listener;
    LocalAdSdk sdk(settings, log);
    sdk.Subscribe(&listener);
    sdk.Initialize();
    sdk.LoadRewardedAd("unit");
    // The load succeeds at the first try, so the unreadable failure count acts as 0 failures.
    EXPECT_EQ(listener.WaitForCount(2), (Events{"init", "loaded:unit"}));
    sdk.ShowRewardedAd("unit");
    EXPECT_GT(sdk.SecondsLeft(), 1.0f);  // the 2 s default, not "soon" read as 0

    // Far more than any usable duration, and too large for a float. The remaining time must be
    // capped at 3600 seconds, one hour.
    const MapSettings huge = Timings("0", "1e300", "0");
    LocalAdSdk capped(huge, log);
    capped.Subscribe(&listener);
    capped.Initialize();
    capped.LoadRewardedAd("unit");
    // The listener is shared by both SDKs, so the count carries on: init and loaded from the
    // first, then init and loaded from the second, makes 4.
    listener.WaitForCount(4);
    capped.ShowRewardedAd("unit");
    EXPECT_LE(capped.SecondsLeft(), 3600.0f);
    capped.Unsubscribe(&listener);
}

// Throws instead of recording, so "init" does not appear in its event list. The other
// notifications are inherited and still recorded.
class ThrowingListener : public RecordingListener {
  public:
    void OnSdkInitialized() override { throw std::runtime_error("listener bug"); }
};

TEST(LocalAdSdkTest, AListenerThatThrowsIsLoggedAndLaterNotificationsStillArrive) {
    ThrowingListener listener;
    RecordingLog log;
    const MapSettings settings = Timings("0", "1", "0");
    LocalAdSdk sdk(settings, log);
    sdk.Subscribe(&listener);
    sdk.Initialize();
    sdk.LoadRewardedAd("unit");
    // The first recorded event is the load, which shows that the SDK's thread survived the
    // exception and went on to the next notification.
    EXPECT_EQ(listener.WaitForCount(1), (Events{"loaded:unit"}));
    // The exception's own text must reach the log, not just a note that something failed.
    EXPECT_TRUE(log.Contains("listener bug"));
}

// A listener that reloads on every notification keeps the SDK thread busy; it must be able to call
// back into the SDK from inside a notification without deadlocking.
class Reloader : public RecordingListener {
  public:
    explicit Reloader(AdSdk& sdk) : sdk_(sdk) {}
    void OnRewardedAdLoaded(std::string_view unit) override {
        // Recorded before asking again, so each finished load is counted. With a load time of 0
        // this becomes an endless cycle of loads until the listener unsubscribes or the SDK goes
        // away.
        RecordingListener::OnRewardedAdLoaded(unit);
        sdk_.LoadRewardedAd(unit);
    }

  private:
    AdSdk& sdk_;
};

// Fails the test if it is ever called once its owner says it has left.
class LeavingListener : public AdListener {
  public:
    void OnSdkInitialized() override { Hit(); }
    void OnRewardedAdLoaded(std::string_view) override { Hit(); }
    void OnRewardedAdLoadFailed(std::string_view, const AdErrorInfo&) override { Hit(); }
    void OnRewardedAdFailedToDisplay(std::string_view, const AdErrorInfo&) override { Hit(); }
    void OnRewardedAdDismissed(std::string_view) override { Hit(); }
    void OnRewardedAdReceivedReward(std::string_view, const AdReward&) override { Hit(); }

    std::atomic<bool> left{false};
    std::atomic<int> calls{0};
    // Static, so the count outlives each listener, which the test deletes right after it leaves.
    static inline std::atomic<int> callsAfterLeaving{0};

  private:
    // Checks the flag twice. The first check catches a call that starts after the listener left,
    // the second a call that was already running when Unsubscribe returned.
    void Hit() {
        if (left) ++callsAfterLeaving;
        ++calls;
        std::this_thread::sleep_for(50us);  // widens the window in which a leave can race a call
        if (left) ++callsAfterLeaving;
    }
};

TEST(LocalAdSdkTest, AfterUnsubscribeReturnsAListenerIsNeverCalledAgain) {
    RecordingLog log;
    const MapSettings settings = Timings("0", "1", "0");
    auto sdk = std::make_unique<LocalAdSdk>(settings, log);
    Reloader reloader(*sdk);
    sdk->Subscribe(&reloader);
    sdk->Initialize();
    sdk->LoadRewardedAd("busy");
    // Init plus two loads proves that the reload cycle is running before the listeners start
    // coming and going.
    reloader.WaitForCount(3);

    // The counter is static and would otherwise carry over when the test is repeated in the same
    // process.
    LeavingListener::callsAfterLeaving = 0;
    for (int round = 0; round < 200; ++round) {
        auto listener = std::make_unique<LeavingListener>();
        sdk->Subscribe(listener.get());
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // Waits for at least one call, so that Unsubscribe happens amid live traffic. The deadline
        // keeps a stalled SDK from hanging the test.
        while (listener->calls == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        // The order matters: the flag may be set only once Unsubscribe has returned, since calls
        // up to that moment are allowed. Deleting the listener comes last.
        sdk->Unsubscribe(listener.get());
        listener->left = true;
        listener.reset();  // a call still in flight would now touch freed memory
    }
    // The reloader holds a reference to the SDK and is declared after it, so it would be destroyed
    // first at the end of the test. It has to leave before that.
    sdk->Unsubscribe(&reloader);
    sdk.reset();
    EXPECT_EQ(LeavingListener::callsAfterLeaving, 0);
}

TEST(LocalAdSdkTest, DestroyingWithWorkPendingStopsPromptlyAndSilently) {
    RecordingListener listener;
    RecordingLog log;
    // At 60 seconds for a load, a destructor that waited for pending work would visibly stall the
    // test.
    const MapSettings settings = Timings("60", "60", "0");
    {
        LocalAdSdk sdk(settings, log);
        sdk.Subscribe(&listener);
        sdk.Initialize();
        sdk.LoadRewardedAd("slow");
    }
    // Not even "init" is expected: the SDK is destroyed right after the requests, and
    // notifications still pending must be dropped, not flushed on the way out.
    EXPECT_TRUE(listener.Events().empty());
}

// A load under stepped time: `wallPause` of real time passes just short of its end, which must not
// finish it; reaching its end in stepped time must, however little real time that took.
struct SteppedLoadCase {
    // Becomes part of the generated test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The same duration as `seconds`, as the text the setting takes. The two must agree or the
    // checks around the end of the load are wrong.
    const char* loadSeconds;
    double seconds;
    std::chrono::milliseconds wallPause;
};

// GoogleTest finds this by argument lookup and uses it to show the case by name instead of dumping
// its bytes.
void PrintTo(const SteppedLoadCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalAdSdkSteppedLoadTest : public ::testing::TestWithParam<SteppedLoadCase> {};

TEST_P(LocalAdSdkSteppedLoadTest, ALoadEndsAfterItsSecondsOfSteppedTimeAndNotBefore) {
    const SteppedLoadCase& c = GetParam();
    // Shared between the test, which moves the time, and the SDK, which reads it.
    auto time = std::make_shared<SteppedSdkTime>();
    RecordingListener listener;
    RecordingLog log;
    const MapSettings settings = Timings(c.loadSeconds, "1", "0");
    LocalAdSdk sdk(settings, log, time);
    sdk.Subscribe(&listener);
    sdk.Initialize();
    // Initialising also waits in stepped time, so nothing is reported until the time moves. The
    // load below therefore starts at 0.25.
    time->Set(0.25);
    ASSERT_EQ(listener.WaitForCount(1), (Events{"init"}));

    sdk.LoadRewardedAd("unit");
    // With 0.0625 seconds the load ends at 0.3125 and this stops at 0.3. The 100 ms pause exceeds
    // the whole load time, so an SDK counting real time would have finished by now.
    time->Set(0.25 + c.seconds - 0.0125);
    std::this_thread::sleep_for(c.wallPause);
    EXPECT_EQ(listener.Events(), (Events{"init"}));
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));

    // Exactly the end, not past it: a load is due once the time equals its end. In the second case
    // this jumps to 3600.25 with almost no real time passed.
    time->Set(0.25 + c.seconds);
    EXPECT_EQ(listener.WaitForCount(2), (Events{"init", "loaded:unit"}));
    EXPECT_TRUE(sdk.IsRewardedAdReady("unit"));
}

INSTANTIATE_TEST_SUITE_P(
    Loads, LocalAdSdkSteppedLoadTest,
    ::testing::Values(SteppedLoadCase{"OutlastedByTheWallClock", "0.0625", 0.0625, 100ms},
                      SteppedLoadCase{"AnHourPassedInAMoment", "3600", 3600, 0ms}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalAdSdkSteppedTimeTest, TheVideoCountsDownRewardsAndClosesInSteppedTime) {
    auto time = std::make_shared<SteppedSdkTime>();
    RecordingListener listener;
    RecordingLog log;
    const MapSettings settings = Timings("0", "2", "0");
    LocalAdSdk sdk(settings, log, time);
    sdk.Subscribe(&listener);
    sdk.Initialize();
    // No step has been made yet, so however much real time passes, initialising must not finish.
    std::this_thread::sleep_for(150ms);  // longer than initialising takes in real time
    EXPECT_FALSE(sdk.IsInitialized());
    time->Set(1.0);
    sdk.LoadRewardedAd("unit");
    listener.WaitForCount(2);

    sdk.ShowRewardedAd("unit");
    // Exact comparison works because the time stands still between steps and these values have
    // exact binary forms. The video starts at 1.0 and ends at 3.0, so at 2.5 there is 0.5 left.
    EXPECT_EQ(sdk.SecondsLeft(), 2.0f);
    time->Set(2.5);
    EXPECT_EQ(sdk.SecondsLeft(), 0.5f);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(listener.Events().size(), 2u) << "no reward before the video's end";

    time->Set(3.0);
    EXPECT_EQ(listener.WaitForCount(3).back(), "reward:unit:reward:1");
    // The time stays at 3.0, so the state between reward and dismissal holds still and can be
    // checked without a race.
    EXPECT_TRUE(sdk.IsShowing()) << "the video closes itself a moment after the reward";
    EXPECT_EQ(sdk.SecondsLeft(), 0.0f);
    // Steps 0.125 beyond the closing delay, so the dismissal is clearly due and not balanced on
    // rounding.
    time->Set(3.0 + LocalAdSdk::kCloseAfterReward + 0.125);
    EXPECT_EQ(listener.WaitForCount(4).back(), "dismissed:unit");
    EXPECT_FALSE(sdk.IsShowing());
}

// The overlay offers the close as soon as the countdown reads 0, which may be before the SDK's
// thread has got round to the video's end; a close then still earns the reward.
TEST(LocalAdSdkSteppedTimeTest, ClosingTheMomentTheCountdownEndsStillRewards) {
    auto time = std::make_shared<SteppedSdkTime>();
    RecordingListener listener;
    RecordingLog log;
    const MapSettings settings = Timings("0", "2", "0");
    LocalAdSdk sdk(settings, log, time);
    sdk.Subscribe(&listener);
    sdk.Initialize();
    time->Set(1.0);
    sdk.LoadRewardedAd("unit");
    listener.WaitForCount(2);
    sdk.ShowRewardedAd("unit");

    // The close follows at once, so the SDK's thread may or may not have handled the end yet. Both
    // orders must give the same four events: one reward, then one dismissal.
    time->Set(3.0);
    ASSERT_EQ(sdk.SecondsLeft(), 0.0f);
    sdk.CloseShownAd();
    EXPECT_EQ(listener.WaitForCount(4),
              (Events{"init", "loaded:unit", "reward:unit:reward:1", "dismissed:unit"}));
    std::this_thread::sleep_for(20ms);  // room for a wrong second reward to show up
    EXPECT_EQ(listener.Events().size(), 4u);
}

// A stepped game reads the SDK right after handing its time over; whatever was due by then must
// have happened, on a quiet machine or a busy one.
TEST(LocalAdSdkSteppedTimeTest, CatchingUpRunsEverythingDueBeforeReturning) {
    auto time = std::make_shared<SteppedSdkTime>();
    RecordingListener listener;
    RecordingLog log;
    const MapSettings settings = Timings("0.5", "2", "0");
    LocalAdSdk sdk(settings, log, time);
    sdk.Subscribe(&listener);
    sdk.Initialize();
    time->Set(0.25);
    sdk.CatchUp();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(listener.Events(), (Events{"init"}));

    sdk.LoadRewardedAd("unit");
    time->Set(0.5);
    sdk.CatchUp();
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit")) << "not due yet: catching up runs nothing early";
    time->Set(0.75);
    sdk.CatchUp();
    EXPECT_TRUE(sdk.IsRewardedAdReady("unit"));
    EXPECT_EQ(listener.Events(), (Events{"init", "loaded:unit"}));
}

}  // namespace
}  // namespace platform
