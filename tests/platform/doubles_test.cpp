// The doubles other layers lean on: the fixed clock's text form, scripted randomness, the ad SDK
// double's thread delivery and the social SDK's controllable initialisation.
#include <gtest/gtest.h>

#include <thread>

#include "platform/doubles/fake_ad_sdk.h"
#include "platform/doubles/fake_social_sdk.h"
#include "platform/doubles/fixed_clock.h"
#include "platform/doubles/memory_preferences.h"
#include "platform/doubles/sequence_random.h"

namespace platform {
namespace {

using namespace std::chrono;

// The clock starts at noon on 1 January 2024, and 90 minutes and 5 seconds later it shows
// 13:30:05. Text and instant must convert both ways, including a 29 February in a leap year.
TEST(FixedClockTest, MovesOnlyWhenToldAndWritesTheFixedForm) {
    FixedClock clock;
    EXPECT_EQ(clock.Now(), FixedClock::At(2024, 1, 1, 12, 0, 0));
    clock.Advance(minutes(90) + seconds(5));
    EXPECT_EQ(clock.FormatGeneral(clock.Now()), "01/01/2024 13:30:05");
    clock.Set(FixedClock::At(1999, 12, 31, 23, 59, 59));
    EXPECT_EQ(clock.FormatGeneral(clock.Now()), "12/31/1999 23:59:59");
    EXPECT_EQ(clock.ParseGeneral("12/31/1999 23:59:59"), clock.Now());
    EXPECT_EQ(clock.ParseGeneral("02/29/2024 00:00:00"), FixedClock::At(2024, 2, 29, 0, 0, 0));
}

TEST(FixedClockTest, ParseRefusesAnythingButTheExactForm) {
    const FixedClock clock;
    // Most entries break one thing in an otherwise good text: missing leading zeros, month 13, 30
    // February, hour 24, minute 60, a trailing space or a wrong separator.
    for (const char* text :
         {"", "garbage", "1/1/2024 10:00:00", "13/01/2024 10:00:00", "02/30/2023 10:00:00",
          "01/01/2024 24:00:00", "01/01/2024 10:60:00", "01/01/2024 10:00:00 ",
          "01-01-2024 10:00:00", "01/01/2024T10:00:00"}) {
        EXPECT_EQ(clock.ParseGeneral(text), std::nullopt) << text;
    }
}

TEST(FixedClockTest, CanSpeakARealCulture) {
    FixedClock clock;
    // Changes only how the time is written. Noon UTC is 13:00 in Berlin in winter, with the German
    // zone name MEZ, and the parsed text still equals Now().
    clock.UseCulture("de_DE", "Europe/Berlin");
    EXPECT_EQ(clock.FormatGeneral(clock.Now()), "01.01.24 13:00:00 MEZ");
    EXPECT_EQ(clock.ParseGeneral("01.01.24 13:00:00 MEZ"), clock.Now());
    clock.UseFixedForm();
    EXPECT_EQ(clock.FormatGeneral(clock.Now()), "01/01/2024 12:00:00");
}

TEST(SequenceRandomTest, QueuedValuesComeFirstInsideTheAskedRange) {
    SequenceRandom random;
    random.QueueInt(2);
    random.QueueInt(99);
    random.QueueFloat(0.25f);
    EXPECT_EQ(random.Range(0, 5), 2);
    EXPECT_EQ(random.Range(0, 5), 4);  // 99 kept below the excluded top
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0.25f);
    // The integer queue is empty by now, so the test relies only on the value lying in the range,
    // with 20 excluded.
    const int fallback = random.Range(10, 20);
    EXPECT_TRUE(fallback >= 10 && fallback < 20);
    // The float call is not in this list, and the unqueued third call is, so the entry at index 2
    // holds the bounds 10 and 20.
    ASSERT_EQ(random.IntCalls().size(), 3u);
    EXPECT_EQ(random.IntCalls()[2].min, 10);
    EXPECT_EQ(random.IntCalls()[2].maxExclusive, 20);
}

// Notes the thread of each callback in order of arrival, so the size of the list is also the
// number of events received. The list has no lock, so a delivery must be finished before a test
// reads it.
class ThreadListener : public AdListener {
  public:
    void OnSdkInitialized() override { Note(); }
    void OnRewardedAdLoaded(std::string_view) override { Note(); }
    void OnRewardedAdLoadFailed(std::string_view, const AdErrorInfo&) override { Note(); }
    void OnRewardedAdFailedToDisplay(std::string_view, const AdErrorInfo&) override { Note(); }
    void OnRewardedAdDismissed(std::string_view) override { Note(); }
    void OnRewardedAdReceivedReward(std::string_view, const AdReward& reward) override {
        amount = reward.amount;
        Note();
    }
    std::vector<std::thread::id> threads;
    int amount = 0;

  private:
    void Note() { threads.push_back(std::this_thread::get_id()); }
};

TEST(FakeAdSdkTest, DeliversToEveryListenerOnTheChosenThread) {
    FakeAdSdk sdk;
    ThreadListener a;
    ThreadListener b;
    sdk.Subscribe(&a);
    sdk.Subscribe(&b);
    sdk.FireLoaded("shop");
    // Delivery is finished when FireLoaded returns; by default it runs on the calling thread.
    EXPECT_EQ(a.threads, (std::vector{std::this_thread::get_id()}));
    sdk.DeliverOnOtherThread(true);
    sdk.FireReward("shop", {"reward", 3});
    ASSERT_EQ(b.threads.size(), 2u);
    // Entry 0 is the load on the test's own thread, entry 1 the reward on another one.
    EXPECT_NE(b.threads[1], std::this_thread::get_id());
    EXPECT_EQ(b.amount, 3);
    sdk.Unsubscribe(&a);
    sdk.FireDismissed("shop");
    // After unsubscribing, a stays at its two events while b goes on to three.
    EXPECT_EQ(a.threads.size(), 2u);
    EXPECT_EQ(b.threads.size(), 3u);
}

TEST(FakeAdSdkTest, RecordsRequestsAndShowingConsumesReadiness) {
    FakeAdSdk sdk;
    sdk.SetSdkKey("k");
    sdk.Initialize();
    sdk.LoadRewardedAd("shop");
    sdk.LoadRewardedAd("shop");
    // A request to show is counted even when nothing is ready, but no ad opens. That is why the
    // show count ends at 2 and the close count at 1.
    sdk.ShowRewardedAd("shop");
    EXPECT_FALSE(sdk.IsShowing()) << "nothing was ready";
    sdk.SetReady("shop", true);
    sdk.ShowRewardedAd("shop");
    EXPECT_TRUE(sdk.IsShowing());
    // Readiness is used up by showing; another ad needs SetReady again.
    EXPECT_FALSE(sdk.IsRewardedAdReady("shop"));
    sdk.CloseShownAd();
    EXPECT_FALSE(sdk.IsShowing());
    EXPECT_EQ(sdk.SdkKeys(), (std::vector<std::string>{"k"}));
    EXPECT_EQ(sdk.InitializeCount(), 1);
    EXPECT_EQ(sdk.LoadCount("shop"), 2);
    EXPECT_EQ(sdk.ShowCount("shop"), 2);
    EXPECT_EQ(sdk.CloseCount(), 1);
}

TEST(FakeSocialSdkTest, InitialisationCanCompleteLaterAndCanFail) {
    FakeSocialSdk social;
    // Holds back the completion callback until CompleteInitialization is called, so a test can
    // look at the state in between.
    social.CompleteLater(true);
    social.SetInitSucceeds(false);
    int completed = 0;
    std::vector<bool> hides;
    social.Initialize([&] { ++completed; }, [&](bool hidden) { hides.push_back(hidden); });
    EXPECT_EQ(completed, 0);
    social.CompleteInitialization();
    EXPECT_EQ(completed, 1);
    // The completion callback runs on failure too, so callers have to ask IsInitialized to learn
    // the result.
    EXPECT_FALSE(social.IsInitialized());
    social.CompleteInitialization();  // the callback runs once
    EXPECT_EQ(completed, 1);
    // The hide callback given to Initialize works even though initialisation failed, and it passes
    // on each change in order.
    social.HideGame(true);
    social.HideGame(false);
    EXPECT_EQ(hides, (std::vector<bool>{true, false}));
}

TEST(MemoryPreferencesTest, FailingWritesStoreNothing) {
    MemoryPreferences prefs;
    ASSERT_TRUE(prefs.SetInt("Cash", 5));
    prefs.FailWrites(true);
    EXPECT_FALSE(prefs.SetInt("Cash", 6));
    EXPECT_FALSE(prefs.SetString("LastTime", "x"));
    EXPECT_EQ(prefs.GetInt("Cash"), 5);
    EXPECT_FALSE(prefs.HasKey("LastTime"));
    // Only the first write counts; the two refused ones leave the counter, the old value 5 and the
    // missing key as they were.
    EXPECT_EQ(prefs.WriteCount(), 1);
}

}  // namespace
}  // namespace platform
