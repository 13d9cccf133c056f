// The pearl runner played by the scripted player through the real binary, headless with drawing
// on: from the shop into the runner, steered to a win and paid, or steered through the sparse
// lane to a loss and retried.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/png.h"
#include "support/e2e_pictures.h"
#include "support/game_process.h"

using testing_support::AnalyticsLines;
using testing_support::DumpPrefs;
using testing_support::HeadlessGame;
using testing_support::Picture;
using testing_support::RunLoomique;
using testing_support::TempDir;

namespace {

std::vector<nlohmann::json> Lines(const TempDir& dir, const std::string& type) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& line : AnalyticsLines(dir))
        if (line.value("type", "") == type) found.push_back(line);
    return found;
}

// The bracelet's pearls catch the light: a picture of it holds many shades, not a flat fill.
std::size_t DistinctColours(const engine::Texture& t) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < t.height(); y += 5)
        for (int x = 0; x < t.width(); x += 5) {
            const engine::Vec4 c = t.GetPixel(x, y);
            colours.insert((static_cast<std::uint32_t>(c.r * 31.0f) << 10) |
                           (static_cast<std::uint32_t>(c.g * 31.0f) << 5) |
                           static_cast<std::uint32_t>(c.b * 31.0f));
        }
    return colours.size();
}

// The winning plan's marks, whatever came before the win.
void ExpectAWinningFirstRunner(const TempDir& dir) {
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(prefs.value("PearlGameplay", -1), 1);
    EXPECT_EQ(prefs.value("PlayRunnerGameplay", -1), 1);
    EXPECT_EQ(prefs.value("CurrentPearlIndex", -1), 1);
    EXPECT_EQ(prefs.value("CurrentLevel", -1), 2);
    EXPECT_EQ(prefs.value("Dialog", -1), 1);
    EXPECT_EQ(prefs.value("CharacterIndex", -1), 1);
    EXPECT_EQ(prefs.value("MyCash", -1), 300);
    int runnerEvents = 0;
    for (const nlohmann::json& line : Lines(dir, "design"))
        if (line.value("event", "") == "Runner_GamePlay") {
            ++runnerEvents;
            EXPECT_EQ(line.value("value", -1.0), 1.0);
        }
    EXPECT_EQ(runnerEvents, 1);
    const auto progression = Lines(dir, "progression");
    ASSERT_EQ(progression.size(), 1u);
    EXPECT_EQ(progression[0].value("name", ""), "Level 1");
    EXPECT_EQ(progression[0].value("score", -1), 100);
    struct Expected {
        const char* file;
        int width, height;
    };
    for (const Expected e :
         {Expected{"1showcase.png", 500, 500}, Expected{"1share.png", 500, 800}}) {
        SCOPED_TRACE(e.file);
        const auto picture = Picture(dir, e.file);
        ASSERT_TRUE(picture) << "missing or unreadable";
        EXPECT_EQ(picture->width(), e.width);
        EXPECT_EQ(picture->height(), e.height);
        EXPECT_GT(DistinctColours(*picture), 40u) << "the picture is blank";
    }
}

TEST(RunnerEndToEnd, AFirstPearlBraceletIsCaughtPaidForAndHandedOver) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:runner,runner,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAWinningFirstRunner(dir);
}

TEST(RunnerEndToEnd, ALostRunPaysNothingAdvancesNothingAndTakesNoPicture) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:runner,runner:fail"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(prefs.value("CurrentLevel", -1), 1);
    EXPECT_EQ(prefs.value("Dialog", -1), 0);
    EXPECT_FALSE(prefs.contains("MyCash"));
    EXPECT_EQ(prefs.value("CurrentPearlIndex", -1), 1);
    EXPECT_TRUE(Lines(dir, "progression").empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "1showcase.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "1share.png"));
}

TEST(RunnerEndToEnd, ARetryAfterALossWinsTheSameDayOnce) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--autoplay", "launch,ask,play:runner,runner:fail,runner,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAWinningFirstRunner(dir);
}

// Skipping a lost run starts it afresh; the win after it takes the double-pay video.
TEST(RunnerEndToEnd, ASkippedLossThenADoubledWinPaysTwice) {
    TempDir dir;
    const auto run = RunLoomique(HeadlessGame(dir, {"--set", "PearlGameplay=1", "--autoplay",
                                                    "launch,ask,play:runner,runner:fail:skip,"
                                                    "runner:double"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(prefs.value("CurrentLevel", -1), 2);
    EXPECT_EQ(prefs.value("MyCash", -1), 600);
}

// Whether any sampled pixel is plainly green: the fifth fancy set's pearls are greens, while
// the plain pearls, the cushion and the backdrop are whites, lilacs and pinks.
bool ShowsGreen(const engine::Texture& t) {
    for (int y = 0; y < t.height(); y += 3)
        for (int x = 0; x < t.width(); x += 3) {
            const engine::Vec4 c = t.GetPixel(x, y);
            if (c.g > c.r + 0.15f && c.g > c.b + 0.15f) return true;
        }
    return false;
}

// The fifth entry into the runner offers the fifth fancy set; the video buys it, and the
// pictures wear its colours where a plain run's do not.
TEST(RunnerEndToEnd, TheFancyPearlsComeByVideoAndThePicturesWearTheirColours) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--set", "PearlGameplay=1", "--set", "CurrentPearlIndex=4",
                                       "--autoplay", "launch,ask,play:runner,runner:cool"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(DumpPrefs(dir).value("CurrentPearlIndex", -1), 5);
    for (const char* file : {"1showcase.png", "1share.png"}) {
        const auto picture = Picture(dir, file);
        ASSERT_TRUE(picture) << file;
        EXPECT_TRUE(ShowsGreen(*picture)) << file;
    }
    TempDir plain;
    ASSERT_EQ(
        RunLoomique(HeadlessGame(plain, {"--set", "PearlGameplay=1", "--set", "CurrentPearlIndex=4",
                                         "--autoplay", "launch,ask,play:runner,runner"}))
            .exitCode,
        0);
    const auto plainPicture = Picture(plain, "1showcase.png");
    ASSERT_TRUE(plainPicture);
    EXPECT_FALSE(ShowsGreen(*plainPicture));
}

}  // namespace
