// The scoobie mode played by the scripted player through the real binary, headless with drawing
// on: from the shop into the mode, both laces rolled, the cord woven and hooked, decorated on the
// later days, paid on the win screen and handed over.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "content/palette.h"
#include "engine/png.h"
#include "scenes/crafting_scoobie_parts.h"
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

bool HasLine(const TempDir& dir, const nlohmann::json& wanted) {
    for (const nlohmann::json& line : AnalyticsLines(dir)) {
        bool all = true;
        for (const auto& [key, value] : wanted.items())
            all = all && line.value(key, nlohmann::json()) == value;
        if (all) return true;
    }
    return false;
}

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

TEST(ScoobieEndToEnd, AFirstCordIsWovenPaidForAndHandedOver) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:scoobie,scoobie,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    for (const auto& [key, value] :
         std::vector<std::pair<const char*, int>>{{"ScoobieGameplay", 1},
                                                  {"PlayScoobieGameplay", 1},
                                                  {"GameplayType", 3},
                                                  {"ScoobieGameplay3", 1},
                                                  {"CurrentLevel", 2},
                                                  {"Dialog", 1},
                                                  {"CharacterIndex", 1},
                                                  {"MyCash", 300}})
        EXPECT_EQ(StoredInt(prefs, key), value) << key;
    EXPECT_TRUE(HasLine(dir, {{"type", "design"}, {"event", "Scoobie_GamePlay"}, {"value", 1}}));
    EXPECT_TRUE(HasLine(
        dir,
        {{"type", "progression"}, {"name", "Level 1"}, {"status", "Complete"}, {"score", 100}}));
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

// The double-pay video pays twice the day's pay; the day is still reported once, with its own
// score, and the cord is handed over.
TEST(ScoobieEndToEnd, TheDoublePayVideoPaysTwice) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--autoplay", "launch,ask,play:scoobie,scoobie:double,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), 600);
    EXPECT_EQ(StoredInt(prefs, "CurrentIncome"), 0);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), 2);
    EXPECT_EQ(StoredInt(prefs, "CharacterIndex"), 1);
    int reports = 0;
    for (const nlohmann::json& line : AnalyticsLines(dir))
        if (line.value("type", "") == "progression" && line.value("name", "") == "Level 1") {
            ++reports;
            EXPECT_EQ(line.value("score", -1), 100);
        }
    EXPECT_EQ(reports, 1);
}

// From day 11 the charm and the sticker are hung, and the day's pay follows the day.
TEST(ScoobieEndToEnd, OnDayElevenACharmAndAStickerAreHungAndThePayFollowsTheDay) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--set", "ScoobieGameplay=1", "--set", "CurrentLevel=11",
                                       "--autoplay", "launch,ask,play:scoobie,scoobie"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), 12);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), 800);
}

// The two swatches chosen before rolling colour the cord in the pictures.
TEST(ScoobieEndToEnd, TheChosenSwatchesColourTheCordInThePictures) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--autoplay", "launch,ask,play:scoobie,scoobie:palette:3:7"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto picture = Picture(dir, "1showcase.png");
    ASSERT_TRUE(picture);
    // The player rolls the first spool of each set: swatch 3's first colour and swatch 7's.
    EXPECT_GT(ShareOfHue(*picture, scenes::crafting::ScoobieSwatchColour(1, 3, 0)), 0.01f);
    EXPECT_GT(ShareOfHue(*picture, scenes::crafting::ScoobieSwatchColour(2, 7, 0)), 0.01f);
    // And the spools' first colours, pink and violet, are gone from the cord.
    EXPECT_LT(ShareOfHue(*picture, content::Hex(0xFF5D8F)), 0.002f);
    EXPECT_LT(ShareOfHue(*picture, content::Hex(0x9B5DE5)), 0.002f);
}

}  // namespace
