// The small desktop stand-ins: device facts, haptics in the log, attribution, social SDK and push
// messages. Mostly that they behave plausibly and never log a key or a token.
#include <gtest/gtest.h>

#include "platform/desktop_device.h"
#include "platform/doubles/map_settings.h"
#include "platform/doubles/recording_log.h"
#include "platform/local_attribution.h"
#include "platform/local_push_messages.h"
#include "platform/local_social_sdk.h"
#include "platform/log_haptics.h"
#include "platform/std_random.h"

namespace platform {
namespace {

TEST(DesktopDeviceTest, ModelComesFromTheSettingAndResolutionFromTheWindow) {
    MapSettings settings;
    // With nothing set, the model falls back to "Desktop".
    EXPECT_EQ(DesktopDevice(settings).Model(), "Desktop");
    settings.Set(setting::kDeviceModel, "iPad8,1");
    DesktopDevice device(settings);
    EXPECT_EQ(device.Model(), "iPad8,1");
    EXPECT_EQ(device.Kind(), PlatformKind::Desktop);
    // 540 by 960 is the size reported until a window size is passed in; after that the device
    // returns what it was given.
    EXPECT_EQ(device.ScreenResolution().width, 540);
    EXPECT_EQ(device.ScreenResolution().height, 960);
    device.SetScreenResolution({1080, 1920});
    EXPECT_EQ(device.ScreenResolution().width, 1080);
    EXPECT_EQ(device.ScreenResolution().height, 1920);
}

TEST(LogHapticsTest, EveryRequestIsOneDebugLineNamingIt) {
    RecordingLog log;
    LogHaptics haptics(log);
    haptics.Play(HapticType::LightImpact);
    haptics.Play(HapticType::SoftImpact);
    haptics.PlayTransient(0.5f, 0.8f);
    haptics.StopAll(false);
    haptics.StopContinuous(true);
    // Five requests, five lines: stopping is logged just like playing.
    EXPECT_EQ(log.Count(LogLevel::Debug), 5);
    EXPECT_TRUE(log.Contains("LightImpact"));
    EXPECT_TRUE(log.Contains("SoftImpact"));
    EXPECT_TRUE(log.Contains("sharpness 0.8"));
    // 42 is outside the named values, so the name lookup must have a fallback for numbers cast to
    // the enum.
    EXPECT_EQ(HapticTypeName(static_cast<HapticType>(42)), "Unknown");
}

TEST(StdRandomTest, IntegerRangesExcludeTheTopAndEmptyRangesGiveTheBottom) {
    StdRandom random(7);
    bool seen[3] = {};
    // With 300 draws from three values, missing one is practically impossible for an even
    // generator, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 300; ++i) {
        const int value = random.Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        seen[value] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed integer range gives its first argument, just like an empty one. The float version
    // differs: it accepts its ends in either order.
    EXPECT_EQ(random.Range(5, -1), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, which does not fit in an int, so computing top
        // minus bottom in int would overflow.
        const int wide = random.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(wide, INT32_MAX);
        const int negative = random.Range(-5, -2);
        // The top is excluded below zero as well: from -5 to -2 the possible values are -5, -4 and
        // -3. Rounding towards zero would show up here.
        EXPECT_TRUE(negative >= -5 && negative <= -3) << negative;
    }
}

TEST(StdRandomTest, FloatRangesStayWithinBothEndsInEitherOrder) {
    StdRandom random(9);
    for (int i = 0; i < 1000; ++i) {
        // Float arguments select the other overload, where both ends are allowed results.
        const float up = random.Range(-1.5f, 2.5f);
        EXPECT_TRUE(up >= -1.5f && up <= 2.5f) << up;
        const float down = random.Range(2.0f, 1.0f);
        EXPECT_TRUE(down >= 1.0f && down <= 2.0f) << down;
    }
    EXPECT_EQ(random.Range(3.25f, 3.25f), 3.25f);
}

TEST(StdRandomTest, TheSameSeedGivesTheSameSequence) {
    StdRandom a(123);
    StdRandom b(456);
    // Reseeding must put the generator in the same state as constructing it with that seed, with
    // nothing left over from 456.
    b.Seed(123);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        // Integer and float draws alternate, so the two generators must also stay in step across
        // both overloads.
        ASSERT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
    }
}

TEST(LocalAttributionTest, ConnectsWithAKeyWithoutLoggingIt) {
    RecordingLog log;
    LocalAttribution attribution(log);
    // An empty key is refused and leaves the service unconnected, but a later call with a real key
    // still works.
    attribution.Connect("", AppStoreType::GooglePlay);
    EXPECT_FALSE(attribution.IsConnected());
    attribution.Connect("ATTRIBUTION-KEY-123", AppStoreType::AppStore);
    EXPECT_TRUE(attribution.IsConnected());
    EXPECT_EQ(attribution.StoreType(), AppStoreType::AppStore);
    EXPECT_FALSE(log.Contains("ATTRIBUTION-KEY-123"));
}

TEST(LocalSocialSdkTest, InitialiseCompletesBeforeReturning) {
    RecordingLog log;
    LocalSocialSdk social(log);
    social.ActivateApp();  // too early: refused with a warning
    EXPECT_EQ(social.ActivationCount(), 0);
    int completed = 0;
    // The callback adds to a local captured by reference and the count is read on the next line,
    // so this passes only if it runs inside Initialize.
    social.Initialize([&] { ++completed; }, [](bool) {});
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(social.IsInitialized());
    social.ActivateApp();
    EXPECT_EQ(social.ActivationCount(), 1);
    // The one warning belongs to the early ActivateApp; the call after initialising adds none.
    EXPECT_EQ(log.Count(LogLevel::Warn), 1);
}

TEST(LocalPushMessagesTest, DeliversOnlyToASubscriberAndNeverLogsTheToken) {
    RecordingLog log;
    LocalPushMessages push(log);
    // With no subscriber, delivery reports false, so the caller can tell that the token reached
    // nobody.
    EXPECT_FALSE(push.DeliverToken("TOKEN-XYZ"));
    std::string token;
    PushMessage message;
    // The callbacks copy into locals by reference, so those locals must live as long as anything
    // can still be delivered.
    push.Subscribe([&](const std::string& t) { token = t; },
                   [&](const PushMessage& m) { message = m; });
    EXPECT_TRUE(push.DeliverToken("TOKEN-XYZ"));
    EXPECT_TRUE(push.DeliverMessage({"shop", "Your customers miss you"}));
    // Read straight after DeliverToken, with no waiting: the callback has run by the time delivery
    // returns.
    EXPECT_EQ(token, "TOKEN-XYZ");
    EXPECT_EQ(message.body, "Your customers miss you");
    EXPECT_FALSE(log.Contains("TOKEN-XYZ"));
}

}  // namespace
}  // namespace platform
