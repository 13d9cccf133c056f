// The real binary, headless, on fresh data folders.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/disk_data_folder.h"
#include "support/game_process.h"

using testing_support::AnalyticsLines;
using testing_support::DumpPrefs;
using testing_support::RunLoomique;
using testing_support::StoredInt;
using testing_support::StoredText;
using testing_support::TempDir;

namespace {

// Starts the real binary on folders the tests prepare and judges it from outside, by exit code,
// stderr, stored prefs, analytics lines and the files left behind. Headless puts the shared
// arguments first and the test's own after them. State passes from one launch to the next only
// where a test runs the game again on the same TempDir. The tests expect exit code 0 for a normal
// quit, 2 for a refused command line and 3 for a data folder that cannot be used.
std::vector<std::string> Headless(const TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--no-render", "--fixed-dt",  "0.02",
                                     "--data-dir", dir.str(),     "--log-level", "warn"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(LaunchEndToEnd, LaunchWaitQuitLeavesTheLaunchStamp) {
    TempDir dir;
    const auto run = RunLoomique(Headless(dir, {"--autoplay", "launch,wait:1,quit"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "IsGameOpened"), 1);
    EXPECT_EQ(StoredInt(prefs, "Dialog"), 0);
    const auto lastTime = StoredText(prefs, "LastTime");
    ASSERT_TRUE(lastTime);
    EXPECT_FALSE(lastTime->empty());
    const auto analytics = AnalyticsLines(dir);
    ASSERT_FALSE(analytics.empty());
    EXPECT_EQ(analytics.front().value("type", ""), "init");
}

TEST(LaunchEndToEnd, TwoLaunches45MinutesApartPayTheOfflineRate) {
    TempDir dir;
    // Day 4: the shop keeps the rate at 3 x 4 - 1 = 11 dollars a minute.
    ASSERT_EQ(
        RunLoomique(Headless(dir, {"--now", "2026-06-01T09:00", "--set", "OfflineIncomeRate=11",
                                   "--set", "CurrentLevel=4", "--autoplay", "launch,quit"}))
            .exitCode,
        0);
    // Passes no --set, so the rate and the time of the last launch must come from what the first
    // run stored.
    const auto second =
        RunLoomique(Headless(dir, {"--now", "2026-06-01T09:45", "--autoplay", "launch,quit"}));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // 45 minutes at 11 dollars a minute is 45 x 11 = 495.
    EXPECT_EQ(StoredInt(DumpPrefs(dir), "OfflineIncome"), 495);
}

TEST(LaunchEndToEnd, UnexpectedStoredValuesNeverStopALaunch) {
    const std::vector<std::vector<std::string>> stored = {
        {"--set", "CurrentLevel=0"},     {"--set", "CurrentLevel=-7"},
        {"--set", "CurrentLevel=10000"}, {"--set", "GameplayType=9"},
        {"--set", "CharacterIndex=13"},  {"--set", "IsGameOpened=1", "--set-text", "LastTime=@@@"},
        {"--set-text", "MyCash=lots"},   {"--set", "LastTime=5", "--set", "IsGameOpened=1"},
    };
    for (const auto& values : stored) {
        // Element 1 is the case's first assignment, such as CurrentLevel=-7, and names the case
        // when it fails.
        SCOPED_TRACE(values[1]);
        // A new folder for each case keeps one case's stored values out of the next.
        TempDir dir;
        auto args = values;
        args.insert(args.end(), {"--autoplay", "launch,wait:0.5,quit"});
        const auto run = RunLoomique(Headless(dir, args));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(StoredText(DumpPrefs(dir), "LastTime"));
    }
}

TEST(LaunchEndToEnd, DamagedStoreIsMovedAsideAndTheGameStartsFresh) {
    TempDir dir;
    {
        // The inner block closes the stream, so the junk is on disk before the game starts.
        std::ofstream junk(dir.path() / "prefs.db", std::ios::binary);
        junk << "this is not a database, just forty-odd bytes of junk.";
    }
    const auto run = RunLoomique(Headless(dir, {"--autoplay", "launch,quit"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    bool aside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        aside |= entry.path().filename().string().starts_with("prefs.db.damaged-");
    EXPECT_TRUE(aside);
    EXPECT_EQ(StoredInt(DumpPrefs(dir), "IsGameOpened"), 1);
}

TEST(LaunchEndToEnd, UnwritableDataFolderIsAClearFailure) {
    TempDir dir;
    // A plain file stands where the data folder's parent should be. Creating a folder under it
    // fails even for root, whom permission bits would not stop.
    const auto file = dir.path() / "plain-file";
    std::ofstream(file) << "x";
    const auto run = RunLoomique(
        {"--headless", "--data-dir", (file / "data").string(), "--autoplay", "launch,quit"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find("loomique:"), std::string::npos);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(LaunchEndToEnd, ASecondGameOnAFolderInUseRefusesToStartAndTheFirstPlaysOn) {
    TempDir dir;
    std::string error;
    // The test holds the folder as a running game does.
    auto first = platform::DiskDataFolder::Open(dir.path(), &error);
    ASSERT_NE(first, nullptr) << error;
    const auto second = RunLoomique(Headless(dir, {"--autoplay", "launch,quit"}));
    EXPECT_EQ(second.exitCode, 3) << second.err;
    EXPECT_NE(second.err.find(dir.str()), std::string::npos) << second.err;
    // The refusal has to come before the store is created, so not even an empty prefs.db may
    // appear.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.db")) << "the second game wrote";
    EXPECT_TRUE(first->Write("still-mine", {1}));
    // Letting go of the folder must be enough for the next launch to get in.
    first.reset();
    EXPECT_EQ(RunLoomique(Headless(dir, {"--autoplay", "launch,quit"})).exitCode, 0);
}

// Opening a pipe in the ordinary blocking way waits until someone opens its other end. Nobody does
// here, so a game that treated these names as regular files would hang instead of quitting.
TEST(LaunchEndToEnd, PipesNamedLikeThePicturesTheLogAndAnalyticsNeverStopTheGame) {
    TempDir dir;
    for (const char* name : {"1showcase.png", "1share.png", "analytics.jsonl", "loomique.log"})
        ASSERT_EQ(::mkfifo((dir.path() / name).c_str(), 0644), 0) << name;
    const auto run = RunLoomique(Headless(dir, {"--autoplay", "launch,showcase,quit"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("loomique.log"), std::string::npos) << "the skipped log is not named";
}

TEST(LaunchEndToEnd, AHugeFileNamedLikeAPictureIsSkippedUnread) {
    TempDir dir;
    std::ofstream(dir.path() / "1showcase.png").close();
    // The file grows to 2 GiB without its bytes being written here. The shift is done in uintmax_t
    // because 2 << 30 does not fit a 32-bit int.
    std::filesystem::resize_file(dir.path() / "1showcase.png", std::uintmax_t{2} << 30);
    const auto run = RunLoomique(Headless(dir, {"--autoplay", "launch,showcase,quit"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    rusage used{};
    ::getrusage(RUSAGE_CHILDREN, &used);
    // Reading the file would take over 2 GB; the sanitizers' shadow memory comes on top of the
    // game's own, so their build gets room for it.
#if defined(__SANITIZE_ADDRESS__)
    constexpr long kPeakKilobytes = 1024 * 1024;
#else
    // 300 x 1024 = 307200 kilobytes, far below the 2097152 that the file's contents alone would
    // need.
    constexpr long kPeakKilobytes = 300 * 1024;
#endif
    // For RUSAGE_CHILDREN, ru_maxrss is the peak of the largest child waited for so far, not a
    // sum, so games run earlier in this process count too.
    EXPECT_LT(used.ru_maxrss, kPeakKilobytes) << "peak kilobytes of the game";
}

TEST(LaunchEndToEnd, BadCommandLinesExitWith2) {
    // The cases are a number that does not parse, an unknown autoplay step and an unknown option.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--fixed-dt", "x"}, {"--autoplay", "dance"}, {"--what"}}) {
        const auto run = RunLoomique(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// Neither run has an autoplay plan with a quit step, so the limit itself has to end it.
TEST(LaunchEndToEnd, MaxFramesAndMaxSecondsEndTheRun) {
    TempDir dir;
    EXPECT_EQ(RunLoomique(Headless(dir, {"--max-frames", "3"})).exitCode, 0);
    EXPECT_EQ(RunLoomique(Headless(dir, {"--max-seconds", "2"})).exitCode, 0);
}

}  // namespace
