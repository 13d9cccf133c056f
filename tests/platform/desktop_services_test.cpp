// The desktop registry: every slot filled from one data folder, and a clear one-line error when it
// cannot be built.
#include "platform/desktop_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/json_settings.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Builds whole sets of desktop services and checks what they hold, what they leave on disk and how
// they report failure. The tests place their folders and files under a temporary directory, pass
// the paths in DesktopOptions and look at the result through the services or straight in the
// files. State passes from one set to the next through the data folder, so the first set is
// destroyed before a second opens the same folder. A failed build returns null and puts its reason
// in the error string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DesktopServicesTest, FillsEverySlotAndKeepsStateInTheDataFolder) {
    testing::TempDir dir;
    const fs::path data = dir / "data";
    // Made by hand only because settings.json must be there before the services start; the seed
    // test passes a folder that does not exist yet.
    fs::create_directories(data);
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(data / "settings.json") << R"({"device_model": "iPad Air"})";
    DesktopOptions options;
    options.dataDir = data;
    options.fixedNow = std::chrono::system_clock::from_time_t(1700000000);
    options.seed = 42;
    options.logLevel = LogLevel::Off;

    std::string error;
    {
        auto services = MakeDesktopServices(options, &error);
        ASSERT_NE(services, nullptr) << error;
        // Plain void pointers let services of unrelated types share one array for the null check.
        const void* slots[] = {
            services->log.get(),         services->settings.get(),   services->dataFolder.get(),
            services->prefs.get(),       services->clock.get(),      services->random.get(),
            services->device.get(),      services->linkOpener.get(), services->haptics.get(),
            services->shareSheet.get(),  services->adSdk.get(),      services->analytics.get(),
            services->attribution.get(), services->socialSdk.get(),  services->pushMessages.get()};
        for (const void* slot : slots) EXPECT_NE(slot, nullptr);
        EXPECT_EQ(services->device->Model(), "iPad Air");
        // The clock may run on from the fixed time, so a window of one minute is accepted instead
        // of the exact value.
        EXPECT_GE(services->clock->Now(), *options.fixedNow);
        EXPECT_LT(services->clock->Now(), *options.fixedNow + std::chrono::minutes(1));
        ASSERT_TRUE(services->prefs->SetInt("CurrentLevel", 4));
        services->analytics->Initialize();
    }
    // The block above has ended and destroyed the services, so these checks see what was really
    // left on disk.
    EXPECT_TRUE(fs::exists(data / "prefs.db"));
    EXPECT_EQ(ReadAll(data / "analytics.jsonl"), "{\"type\":\"init\"}\n");

    auto again = MakeDesktopServices(options, &error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->prefs->GetInt("CurrentLevel"), 4);
}

TEST(DesktopServicesTest, TheSameSeedGivesTheSameRandomNumbers) {
    testing::TempDir dir;
    DesktopOptions options{.dataDir = dir / "data", .seed = 5, .logLevel = LogLevel::Off};
    std::string error;
    auto first = MakeDesktopServices(options, &error);
    ASSERT_NE(first, nullptr) << error;
    std::vector<int> firstDraws;
    // With a range this wide, ten equal draws from different seeds would be practically impossible
    // by chance.
    for (int i = 0; i < 10; ++i) firstDraws.push_back(first->random->Range(0, 1000000));
    // Lets go of the data folder before the second set opens it.
    first.reset();
    auto second = MakeDesktopServices(options, &error);
    ASSERT_NE(second, nullptr) << error;
    for (int draw : firstDraws) EXPECT_EQ(second->random->Range(0, 1000000), draw);
}

TEST(DesktopServicesTest, FailsWithOneLineNamingTheProblem) {
    testing::TempDir dir;
    // A regular file cannot have children, so creating "data" below it must fail.
    std::ofstream(dir / "plain") << "x";
    std::ofstream(dir / "bad.json") << "{nope";
    struct Case {
        DesktopOptions options;
        std::string expected;
    } cases[] = {
        {{.dataDir = dir / "plain" / "data", .logLevel = LogLevel::Off}, "data folder"},
        {{.dataDir = dir / "data", .logLevel = LogLevel::Off, .settingsFile = dir / "bad.json"},
         (dir / "bad.json").string()},
        {{.dataDir = dir / "data", .logLevel = LogLevel::Off, .settingsFile = dir / "none.json"},
         "not found"},
    };
    for (const Case& c : cases) {
        // A new string for each case keeps the text of an earlier failure from satisfying a later
        // check.
        std::string error;
        EXPECT_EQ(MakeDesktopServices(c.options, &error), nullptr) << c.expected;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace platform
