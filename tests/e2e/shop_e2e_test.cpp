// The shop played by the scripted player through the real binary, headless with drawing on.
#include <gtest/gtest.h>

#include <fstream>

#include "support/game_process.h"

using testing_support::AnalyticsLines;
using testing_support::DumpPrefs;
using testing_support::HeadlessGame;
using testing_support::RunLoomique;
using testing_support::StoredInt;
using testing_support::TempDir;

namespace {

bool HasDesignEvent(const TempDir& dir, const std::string& event, int value) {
    for (const nlohmann::json& line : AnalyticsLines(dir))
        if (line.value("type", "") == "design" && line.value("event", "") == event &&
            line.value("value", -1) == value)
            return true;
    return false;
}

TEST(ShopEndToEnd, UpgradeByVideoShowcaseAndIntoTheThreadMode) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--autoplay", "launch,ask,upgrade:Shelf:ad,showcase,play:thread"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "Shelf"), 1);
    EXPECT_EQ(StoredInt(prefs, "PlayThreadGameplay"), 1);
    EXPECT_EQ(StoredInt(prefs, "GameplayType"), 1);
    EXPECT_TRUE(HasDesignEvent(dir, "Thread_GamePlay", 1));
}

// Without drawing, fixed frames run many times faster than real time; the stand-in's load and
// video count those frames' time, so the video is watched just as with drawing on.
TEST(ShopEndToEnd, UpgradeByVideoWithoutDrawing) {
    TempDir dir;
    const auto run =
        RunLoomique({"--headless", "--no-render", "--fixed-dt", "0.0166667", "--data-dir",
                     dir.str(), "--autoplay", "launch,ask,upgrade:Shelf:ad,showcase,play:thread"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(DumpPrefs(dir)["Shelf"], 1);
}

// The shelf's first step costs 300: cash above it buys the step, cash equal to it offers no
// buy button at all.
TEST(ShopEndToEnd, BuyingWithCashTakesExactlyThePrice) {
    struct Case {
        int cash;
        int exitCode;
        int shelf;
        int cashAfter;
    };
    for (const Case c : {Case{5000, 0, 1, 4700}, Case{300, 1, 0, 300}}) {
        SCOPED_TRACE(c.cash);
        TempDir dir;
        const auto run =
            RunLoomique(HeadlessGame(dir, {"--set", "MyCash=" + std::to_string(c.cash),
                                           "--autoplay", "launch,ask,upgrade:Shelf:cash"}));
        ASSERT_EQ(run.exitCode, c.exitCode) << run.err;
        const auto prefs = DumpPrefs(dir);
        EXPECT_EQ(prefs.value("Shelf", 0), c.shelf);
        EXPECT_EQ(StoredInt(prefs, "MyCash"), c.cashAfter);
    }
}

TEST(ShopEndToEnd, ALockedModeOpensThroughItsVideoAndEntersAtOnce) {
    TempDir dir;
    const auto run = RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:beads"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "BeadGameplay"), 1);
    EXPECT_EQ(StoredInt(prefs, "GameplayType"), 2);
    EXPECT_TRUE(HasDesignEvent(dir, "Beads_GamePlay", 1));
}

TEST(ShopEndToEnd, SettingsSwitchesAreStored) {
    TempDir dir;
    const auto run = RunLoomique(HeadlessGame(
        dir, {"--autoplay", "launch,ask,settings:haptics-off,settings:sound-off,quit"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "Vibrations"), 1);
    EXPECT_EQ(StoredInt(prefs, "Music"), 1);
}

TEST(ShopEndToEnd, OfflineIncomeIsCollectedOnceOrDoubledByVideo) {
    for (const auto& [choice, gain] : {std::pair{"collect", 495}, std::pair{"double", 990}}) {
        SCOPED_TRACE(choice);
        TempDir dir;
        // Day 4 pays 11 dollars a minute; 45 minutes away. The clock runs on from --now while a
        // run lasts, so the second launch comes 50 s late to absorb the first run's length.
        ASSERT_EQ(RunLoomique(HeadlessGame(dir, {"--now", "2026-06-01T09:00", "--set",
                                                 "CurrentLevel=4", "--set", "MyCash=100",
                                                 "--no-render", "--autoplay", "launch,quit"}))
                      .exitCode,
                  0);
        const auto run =
            RunLoomique(HeadlessGame(dir, {"--now", "2026-06-01T09:45:50", "--autoplay",
                                           std::string("offline:") + choice + ",wait:3,quit"}));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(StoredInt(DumpPrefs(dir), "MyCash"), 100 + gain);
    }
}

TEST(ShopEndToEnd, TheRatingPromptAndTheVipRefusal) {
    TempDir dir;
    const auto rated = RunLoomique(
        HeadlessGame(dir, {"--set", "CharacterIndex=3", "--autoplay", "launch,rate:later,quit"}));
    ASSERT_EQ(rated.exitCode, 0) << rated.err;
    EXPECT_EQ(StoredInt(DumpPrefs(dir), "RatingDone"), 2);

    TempDir vip;
    const auto refused = RunLoomique(
        HeadlessGame(vip, {"--set", "CharacterIndex=5", "--autoplay", "launch,vip:no,ask,quit"}));
    ASSERT_EQ(refused.exitCode, 0) << refused.err;
    EXPECT_EQ(StoredInt(DumpPrefs(vip), "CharacterIndex"), 6);
}

TEST(ShopEndToEnd, AStepThatCannotBeDoneNamesItself) {
    TempDir dir;
    const auto run = RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,upgrade:Piano:ad"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("upgrade:Piano:ad"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Piano"), std::string::npos) << run.err;
}

}  // namespace
