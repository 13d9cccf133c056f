// The thread mode played by the scripted player through the real binary, headless with drawing
// on: from the shop into the mode, through every step, paid on the win screen and back to hand
// the bracelet over.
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
using testing_support::StoredInt;
using testing_support::TempDir;

namespace {

int ProgressionScore(const TempDir& dir, const std::string& name) {
    for (const nlohmann::json& line : AnalyticsLines(dir))
        if (line.value("type", "") == "progression" && line.value("name", "") == name &&
            line.value("status", "") == "Complete")
            return line.value("score", -1);
    return -1;
}

// A picture of the bracelet on its hand holds many colours, not one flat fill.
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

// Pixels within a few steps of one colour: a hung item's own colour in a picture.
std::size_t PixelsOf(const engine::Texture& t, engine::Vec4 colour) {
    std::size_t count = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const engine::Vec4 d = glm::abs(t.GetPixel(x, y) - colour);
            if (d.r < 0.03f && d.g < 0.03f && d.b < 0.03f) ++count;
        }
    return count;
}

TEST(ThreadEndToEnd, AFirstBraceletIsMadePaidForAndHandedOver) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:thread,thread,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), 2);
    EXPECT_EQ(StoredInt(prefs, "Dialog"), 1);
    EXPECT_EQ(StoredInt(prefs, "CharacterIndex"), 1);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), 300);
    EXPECT_EQ(StoredInt(prefs, "ThreadGameplay"), 1);
    EXPECT_EQ(ProgressionScore(dir, "Level 1"), 100);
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

// The double-pay video pays twice the level's pay.
TEST(ThreadEndToEnd, TheDoublePayVideoPaysTwice) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:thread,thread:double"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(StoredInt(DumpPrefs(dir), "MyCash"), 600);
}

// On day 11 the scripted player hangs the star charm on the lowest holder and the rainbow sticker
// on top; the hand must hide neither in the two pictures.
TEST(ThreadEndToEnd, BothPicturesShowTheCharmAndTheSticker) {
    TempDir dir;
    const auto run = RunLoomique(HeadlessGame(
        dir, {"--set", "CurrentLevel=11", "--autoplay", "launch,ask,play:thread,thread"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const engine::Vec4 star(253.0f / 255, 216.0f / 255, 53.0f / 255, 1.0f);
    const engine::Vec4 rainbowRed(1.0f, 81.0f / 255, 23.0f / 255, 1.0f);
    for (const char* file : {"11showcase.png", "11share.png"}) {
        SCOPED_TRACE(file);
        const auto picture = Picture(dir, file);
        ASSERT_TRUE(picture);
        EXPECT_GT(PixelsOf(*picture, star), 100u) << "the charm does not show";
        EXPECT_GT(PixelsOf(*picture, rainbowRed), 50u) << "the sticker does not show";
    }
}

// A damaged day below 1 is played, reported and paid as day 1.
TEST(ThreadEndToEnd, ANegativeDayIsPlayedAsDayOne) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--set", "CurrentLevel=-10", "--set", "MyCash=1000",
                                       "--autoplay", "launch,ask,play:thread,thread,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(prefs["CurrentLevel"], 2);
    EXPECT_EQ(prefs["MyCash"], 1300);
    EXPECT_EQ(ProgressionScore(dir, "Level 1"), 100);
    EXPECT_EQ(ProgressionScore(dir, "Level -10"), -1);
}

// On day 11 the player unlocks a hook and a sticker by video on the way, hangs a charm and a
// sticker, and is paid for day 12.
TEST(ThreadEndToEnd, UnlocksByVideoOnDayElevenLastAndThePayFollowsTheDay) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--set", "CurrentLevel=11", "--autoplay",
                           "launch,ask,play:thread,unlock:hook:S,unlock:sticker:Sweet,thread"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "SHook"), 1);
    EXPECT_EQ(StoredInt(prefs, "SweetSticker"), 1);
    EXPECT_EQ(prefs.value("HeartHook", 0), 0);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), 12);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), 800);
    EXPECT_EQ(ProgressionScore(dir, "Level 11"), 100);
}

// The other hand-overs of the loop: a box bought by video, the last day wrapping back to day 20,
// and a VIP customer on day 11 with the Halloween look and the VIP pay.
struct HandOver {
    const char* name;
    std::vector<std::string> sets;
    std::string box;
    int level, cash, characterIndex;
};

void PrintTo(const HandOver& c, std::ostream* os) {
    *os << c.name;
}

class ThreadHandOver : public ::testing::TestWithParam<HandOver> {};

TEST_P(ThreadHandOver, LeavesTheLevelCashAndNextCustomer) {
    const HandOver& c = GetParam();
    TempDir dir;
    std::vector<std::string> args;
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    args.insert(args.end(), {"--autoplay", "launch,ask,play:thread,thread,deliver:" + c.box});
    const auto run = RunLoomique(HeadlessGame(dir, args));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), c.level);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), c.cash);
    EXPECT_EQ(StoredInt(prefs, "CharacterIndex"), c.characterIndex);
    if (c.box == "4") {
        EXPECT_EQ(StoredInt(prefs, "UnlockGiftbox4"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loop, ThreadHandOver,
    ::testing::Values(
        HandOver{"BoxFourByVideo", {}, "4", 2, 300, 1},
        HandOver{
            "DayTwentyFiveWrapsToTwenty", {"CurrentLevel=25", "MyCash=1000"}, "1", 20, 2200, 1},
        HandOver{"VipOnDayEleven",
                 {"CurrentLevel=11", "CharacterIndex=5", "MyCash=1000"},
                 "1",
                 12,
                 2600,
                 6}),
    [](const ::testing::TestParamInfo<HandOver>& info) { return std::string(info.param.name); });

}  // namespace
