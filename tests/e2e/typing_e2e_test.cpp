// The typing mode played by the scripted player through the real binary, headless with drawing
// on: from the shop into the mode, four pearls strung, a word typed key by key, the bracelet worn
// and photographed, paid on the typing win screen and handed over; on days 6 and 11 after the
// day's news, and with a pearl tinted from the palette first.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "content/palette.h"
#include "engine/png.h"
#include "scenes/crafting_typing_parts.h"
#include "support/e2e_pictures.h"
#include "support/game_process.h"

using testing_support::AnalyticsLines;
using testing_support::DumpPrefs;
using testing_support::HeadlessGame;
using testing_support::Picture;
using testing_support::RunLoomique;
using testing_support::ShareOfHue;
using testing_support::StoredInt;
using testing_support::TempDir;

namespace {

bool HasLine(const TempDir& dir, const char* type, const char* key, const std::string& name,
             const char* valueKey, int value) {
    for (const nlohmann::json& line : AnalyticsLines(dir))
        if (line.value("type", "") == type && line.value(key, "") == name &&
            line.value(valueKey, -1) == value)
            return true;
    return false;
}

// Texels in the letters' ink, a deep pink that nothing else on the stage wears.
int InkTexels(const engine::Texture& t) {
    const engine::Vec3 ink(0.78f, 0.17f, 0.42f);
    int count = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (glm::distance(engine::Vec3(t.GetPixel(x, y)), ink) < 0.2f) ++count;
    return count;
}

TEST(TypingEndToEnd, AFirstLetterBraceletIsMadePaidForAndHandedOver) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:typing,typing,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "TypingGameplay"), 1);
    EXPECT_EQ(StoredInt(prefs, "PlayTypingGameplay"), 1);
    EXPECT_EQ(StoredInt(prefs, "GameplayType"), 4);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), 2);
    EXPECT_EQ(StoredInt(prefs, "Dialog"), 1);
    EXPECT_EQ(StoredInt(prefs, "CharacterIndex"), 1);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), 300);
    EXPECT_TRUE(HasLine(dir, "design", "event", "Typing_Gameplay", "value", 1));
    EXPECT_TRUE(HasLine(dir, "progression", "name", "Level 1", "score", 100));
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
        EXPECT_GT(InkTexels(*picture), 300) << "no letters on the bracelet";
    }
}

TEST(TypingEndToEnd, TheDoublePayVideoOnTheTypingWinScreenPaysTwice) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:typing,typing:double"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(StoredInt(DumpPrefs(dir), "MyCash"), 600);
}

TEST(TypingEndToEnd, LettersAndEmojisMixInOneWord) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:typing,typing:MIAe7"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(StoredInt(DumpPrefs(dir), "CurrentLevel"), 2);
}

// Two letters make no bracelet: the player waits for the show-off button in vain.
TEST(TypingEndToEnd, ATwoLetterWordFailsNamingTheShowOffButton) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:typing,typing:AB"}));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("NextButtonToShowoff never showed"), std::string::npos) << run.err;
    EXPECT_EQ(StoredInt(DumpPrefs(dir), "CurrentLevel"), 1);
}

// The first scroll pearl tinted cherry before stringing: the pearls on the bracelet show it.
TEST(TypingEndToEnd, APearlTintedFromThePaletteShowsInThePictures) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--autoplay", "launch,ask,play:typing,typing:palette:1:1,typing"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const engine::Vec4 cherry = scenes::crafting::PearlSwatchColour(1);
    ASSERT_EQ(cherry, content::Hex(0xE63946));
    for (const char* file : {"1showcase.png", "1share.png"}) {
        SCOPED_TRACE(file);
        const auto picture = Picture(dir, file);
        ASSERT_TRUE(picture);
        EXPECT_GT(ShareOfHue(*picture, cherry, 1), 0.001f) << "no cherry pearl";
        EXPECT_GT(InkTexels(*picture), 300) << "no letters on the bracelet";
    }
}

// Days 6 and 11 open with their news; the player closes it, makes the bracelet, and the day's
// pay (50 a day on 200, counted for the next day) and pictures follow.
struct NewsDay {
    int day;
    const char* closed;    // the prompt the player read
    const char* notShown;  // the prompt that day does not bring
    int pay;
};

void PrintTo(const NewsDay& d, std::ostream* os) {
    *os << "day " << d.day;
}

class TypingNewsDay : public testing::TestWithParam<NewsDay> {};

TEST_P(TypingNewsDay, ThePromptIsClosedAndTheDaysBraceletIsPaid) {
    const NewsDay& d = GetParam();
    TempDir dir;
    std::vector<std::string> args =
        HeadlessGame(dir, {"--set", "CurrentLevel=" + std::to_string(d.day), "--set",
                           "TypingGameplay=1", "--autoplay", "launch,ask,play:typing,typing"});
    std::replace(args.begin(), args.end(), std::string("warn"),
                 std::string("info"));  // the player's notes
    const auto run = RunLoomique(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(std::string("tapped ") + d.closed), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(std::string("tapped ") + d.notShown), std::string::npos) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), d.day + 1);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), d.pay);
    EXPECT_TRUE(
        HasLine(dir, "progression", "name", "Level " + std::to_string(d.day), "score", 100));
    const auto picture = Picture(dir, std::to_string(d.day) + "showcase.png");
    ASSERT_TRUE(picture) << "the day's picture is missing";
    EXPECT_GT(InkTexels(*picture), 300) << "no letters on the bracelet";
}

INSTANTIATE_TEST_SUITE_P(
    Days, TypingNewsDay,
    testing::Values(NewsDay{6, "UnlockCharmsOkButton", "UnlockStickersOkButton", 550},
                    NewsDay{11, "UnlockStickersOkButton", "UnlockCharmsOkButton", 800}),
    [](const testing::TestParamInfo<NewsDay>& info) {
        return "Day" + std::to_string(info.param.day);
    });

}  // namespace
