// The beads mode played by the scripted player through the real binary, headless with drawing
// on: from the shop into the mode, beads strung through the finger, a hook, on later days a
// charm, the show-off pictures, paid on the win screen and back to hand the bracelet over.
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
using testing_support::ShareOfHue;
using testing_support::TempDir;

namespace {

// Looks for one analytics line that matches on type, name and value together. An absent key reads
// as "" or -1, so searching for an empty name or for the value -1 would also match a line that
// lacks the key.
bool HasLine(const TempDir& dir, const std::string& type, const std::string& key,
             const std::string& name, const std::string& valueKey, int value) {
    for (const nlohmann::json& line : AnalyticsLines(dir))
        if (line.value("type", "") == type && line.value(key, "") == name &&
            line.value(valueKey, -1) == value)
            return true;
    return false;
}

// Samples every fifth pixel across and down, 100 x 100 points of a 500 x 500 picture, and counts
// the different colours among them. A flat fill gives 1.
std::size_t DistinctColours(const engine::Texture& t) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < t.height(); y += 5)
        for (int x = 0; x < t.width(); x += 5) {
            const engine::Vec4 c = t.GetPixel(x, y);
            // Packs each channel into five bits, so near shades fall together and faint noise does
            // not count as colour: (1.0, 0.5, 0.0) becomes 31, 15 and 0, stored as 31744 + 480 + 0
            // = 32224. The channels must lie in 0..1, or one would spill into the next one's bits.
            colours.insert((static_cast<std::uint32_t>(c.r * 31.0f) << 10) |
                           (static_cast<std::uint32_t>(c.g * 31.0f) << 5) |
                           static_cast<std::uint32_t>(c.b * 31.0f));
        }
    return colours.size();
}

TEST(BeadsEndToEnd, AFirstBeadBraceletIsMadePaidForAndHandedOver) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:beads,beads,deliver:1"}));
    // Stops the test here, since the prefs and pictures of a failed run would only add misleading
    // failures.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(prefs["BeadGameplay"], 1);
    EXPECT_EQ(prefs["PlayBeadsGameplay"], 1);
    EXPECT_EQ(prefs["GameplayType"], 2);
    EXPECT_EQ(prefs["BeadsGameplay"], 1);
    EXPECT_EQ(prefs["CurrentLevel"], 2);
    EXPECT_EQ(prefs["Dialog"], 1);
    EXPECT_EQ(prefs["CharacterIndex"], 1);
    // The pay fits 50 times the level just moved on to, plus 200: 50 * 2 + 200 = 300. The score
    // reported below is a separate figure, 100, and must not be mixed up with it.
    EXPECT_EQ(prefs["MyCash"], 300);
    EXPECT_TRUE(HasLine(dir, "design", "event", "Beads_GamePlay", "value", 1));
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
        // The picture must hold more than 40 of the coarse colours, so one with the right size but
        // a flat fill still fails.
        EXPECT_GT(DistinctColours(*picture), 40u) << "the picture is blank";
    }
}

// From day 6 a charm is hung on the ring, and the day's pay follows.
TEST(BeadsEndToEnd, OnDaySixACharmIsHungAndTheDaysPayFollows) {
    TempDir dir;
    // The two prefs are set on the command line, so the run opens on day 6 without playing the
    // five days before it.
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--set", "CurrentLevel=6", "--set", "BeadGameplay=1",
                                       "--autoplay", "launch,ask,play:beads,beads"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(prefs["CurrentLevel"], 7);
    // The same rule as on the first day, with level 7 reached: 50 * 7 + 200 = 550.
    EXPECT_EQ(prefs["MyCash"], 550);
}

TEST(BeadsEndToEnd, TheDoublePayVideoPaysTwiceAndAPaletteChoiceComesFirst) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--autoplay", "launch,ask,play:beads,beads:palette:3:5,beads:double"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Twice the first day's 300. The palette step comes before the paying one in the plan, and
    // must leave the pay as it is.
    EXPECT_EQ(DumpPrefs(dir)["MyCash"], 600);
}

// A thread filled from the dispenser alone makes a ring in the dispenser's pink, paid as any.
TEST(BeadsEndToEnd, AThreadFilledFromTheDispenserMakesAPinkRingThatIsPaid) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:beads,beads:dispenser"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(DumpPrefs(dir)["MyCash"], 300);
    const auto picture = Picture(dir, "1showcase.png");
    ASSERT_TRUE(picture);
    // The dispenser's colour 0xFF8FB8 as fractions, about (1.0, 0.56, 0.72). It has to follow the
    // dispenser's colour in the game, or the share below is measured against the wrong hue.
    const engine::Vec4 pink(1.0f, 0x8F / 255.0f, 0xB8 / 255.0f, 1.0f);
    EXPECT_GT(ShareOfHue(*picture, pink), 0.005f) << "the dispenser's beads do not show";
    // A small share is allowed rather than none, so a few stray pixels of a reddish hue do not
    // fail the test.
    EXPECT_LT(ShareOfHue(*picture, engine::Vec4(1, 0, 0, 1)), 0.001f) << "a slot's red shows";
}

TEST(BeadsEndToEnd, AWrongPaletteChoiceIsRefusedBeforeTheGameStarts) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:beads,beads:palette:13:1"}));
    // Any failing exit code will do, but the message must spell out the expected form, by which
    // this plan asks for slot 13 and swatch 1.
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("palette:SLOT:SWATCH"), std::string::npos) << run.err;
}

}  // namespace
