// The registry, its short forms and the registry of doubles.
#include <gtest/gtest.h>

#include "platform/doubles/test_services.h"

namespace platform {
namespace {

TEST(ServicesTest, TestRegistryFillsEverySlotWithItsDouble) {
    TestServices test = MakeTestServices();
    const TestServiceDoubles& d = test.doubles;
    // The doubles have unrelated types, so they are viewed as const void* to check all 15 in one
    // loop.
    const void* views[] = {d.log,    d.settings,  d.dataFolder,  d.prefs,     d.clock,
                           d.random, d.device,    d.linkOpener,  d.haptics,   d.shareSheet,
                           d.adSdk,  d.analytics, d.attribution, d.socialSdk, d.pushMessages};
    for (const void* view : views) EXPECT_NE(view, nullptr);
    // The double must be the very object in the registry, not a copy, or a test would inspect
    // something the code under test does not use.
    EXPECT_EQ(d.prefs, test.services->prefs.get());
    EXPECT_EQ(d.adSdk, test.services->adSdk.get());
}

TEST(ServicesTest, ShortFormsReachTheInstalledRegistryAndScopeRestoresThePrevious) {
    // Both registries are declared before the scopes that install them, so each one outlives its
    // installation.
    TestServices outer = MakeTestServices();
    TestServices inner = MakeTestServices();
    ScopedServicesInstall outerScope(*outer.services);
    {
        ScopedServicesInstall innerScope(*inner.services);
        // Goes through the short form while the inner registry is installed. The checks below find
        // 3 in the inner store and 0 in the outer one.
        Prefs().SetInt("CurrentLevel", 3);
        LogWarn("inner warning");
        EXPECT_EQ(&Services::Get(), inner.services.get());
    }
    // Leaving the block restores the outer registry, not an empty state.
    EXPECT_EQ(&Services::Get(), outer.services.get());
    LogInfo("outer line");
    EXPECT_EQ(inner.doubles.prefs->GetInt("CurrentLevel"), 3);
    EXPECT_EQ(outer.doubles.prefs->GetInt("CurrentLevel"), 0);
    EXPECT_TRUE(inner.doubles.log->Contains("inner warning"));
    EXPECT_TRUE(outer.doubles.log->Contains("outer line"));
    EXPECT_FALSE(outer.doubles.log->Contains("inner warning"));
}

TEST(ServicesTest, LoggingWithoutARegistryDoesNotCrash) {
    // A precondition: a registry left installed by an earlier test in the same process would make
    // the rest meaningless.
    ASSERT_FALSE(Services::Installed());
    ::testing::internal::CaptureStderr();
    LogError("no registry yet");
    // The whole output is compared, so the fallback writes the bare message and a newline, with no
    // level or other prefix.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "no registry yet\n")
        << "without a registry a line still reaches stderr";
}

TEST(ServicesDeathTest, GetWithoutARegistryStopsWithAReadableMessage) {
    ASSERT_FALSE(Services::Installed());
    // The statement runs in a child process that is expected to die, so the test program itself
    // goes on. The text is matched as a pattern against the child's stderr.
    EXPECT_DEATH(Services::Get(), "no platform services are installed");
}

}  // namespace
}  // namespace platform
