// The pop-it mode played by the scripted player through the real binary, headless with drawing
// on: from the shop into the scene, a toy chosen and every bubble pressed, the pictures of the
// pearl bracelet in that toy's colours, paid on the win screen and back to hand it over.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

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

// Pixels (of every other one across and down) whose hue is that of the colour, whatever the
// light makes of its brightness.
int PixelsOfHue(const engine::Texture& t, std::uint32_t hex) {
    const engine::Vec3 want(static_cast<float>((hex >> 16) & 255u),
                            static_cast<float>((hex >> 8) & 255u), static_cast<float>(hex & 255u));
    const auto chroma = [](engine::Vec3 c) {
        const float sum = c.r + c.g + c.b + 1e-6f;
        return engine::Vec2(c.r / sum, c.g / sum);
    };
    const engine::Vec2 target = chroma(want / 255.0f);
    int count = 0;
    for (int y = 0; y < t.height(); y += 2)
        for (int x = 0; x < t.width(); x += 2) {
            const engine::Vec4 c = t.GetPixel(x, y);
            if (c.r + c.g + c.b < 0.5f) continue;
            if (glm::distance(chroma(engine::Vec3(c)), target) < 0.02f) ++count;
        }
    return count;
}

template <std::size_t N>
int HuesShown(const engine::Texture& t, const std::uint32_t (&colours)[N]) {
    int shown = 0;
    for (const std::uint32_t colour : colours) shown += PixelsOfHue(t, colour) > 60 ? 1 : 0;
    return shown;
}

struct Picturing {
    const char* file;
    int width, height;
};
constexpr Picturing kPictures[] = {{"1showcase.png", 500, 500}, {"1share.png", 500, 800}};
// The oval toy's rainbow, and the butterfly's colours.
constexpr std::uint32_t kOval[] = {0xFF6F91, 0xFF9F5A, 0xFFD65A, 0x7FDB8A, 0x5AC8FA, 0x8F7FF5};
constexpr std::uint32_t kButterfly[] = {0xF472B6, 0xC084FC, 0x60A5FA, 0x34D399};

int DesignLines(const TempDir& dir, const std::string& name, float value) {
    int lines = 0;
    for (const nlohmann::json& line : AnalyticsLines(dir))
        if (line.value("type", "") == "design" && line.value("event", "") == name &&
            line.value("value", -1.0f) == value)
            ++lines;
    return lines;
}

std::vector<nlohmann::json> Progressions(const TempDir& dir) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& line : AnalyticsLines(dir))
        if (line.value("type", "") == "progression") found.push_back(line);
    return found;
}

TEST(PopitEndToEnd, AFirstPopItIsPoppedPicturedPaidForAndHandedOver) {
    TempDir dir;
    const auto run =
        RunLoomique(HeadlessGame(dir, {"--autoplay", "launch,ask,play:popit,popit,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "PopitGameplay"), 1);
    EXPECT_EQ(StoredInt(prefs, "PlayPopitGameplay"), 1);
    EXPECT_EQ(StoredInt(prefs, "CurrentPopitIndex"), 1);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), 2);
    EXPECT_EQ(StoredInt(prefs, "Dialog"), 1);
    EXPECT_EQ(StoredInt(prefs, "CharacterIndex"), 1);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), 300);
    EXPECT_EQ(DesignLines(dir, "Popit_GamePlay", 1.0f), 1);
    const auto levels = Progressions(dir);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].value("name", ""), "Level 1");
    EXPECT_EQ(levels[0].value("status", ""), "Complete");
    EXPECT_EQ(levels[0].value("score", -1), 100);
    for (const Picturing& p : kPictures) {
        SCOPED_TRACE(p.file);
        const auto picture = Picture(dir, p.file);
        ASSERT_TRUE(picture) << "missing or unreadable";
        EXPECT_EQ(picture->width(), p.width);
        EXPECT_EQ(picture->height(), p.height);
        // Each pearl draws one of the toy's colours, so one colour may be missing by chance.
        EXPECT_GE(HuesShown(*picture, kOval), 4);
        for (const std::uint32_t colour : kButterfly)
            EXPECT_LT(PixelsOfHue(*picture, colour), 20)
                << "another toy's colour " << std::hex << colour;
    }
}

// The third pair's fancy toy through its video: the butterfly's 26 bubbles, and its colours.
TEST(PopitEndToEnd, TheFancyButterflyComesByVideoAndPaysTheDaysPay) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--set", "PopitGameplay=1", "--set", "CurrentPopitIndex=2", "--autoplay",
                           "launch,ask,play:popit,popit:cool,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "CurrentPopitIndex"), 3);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), 2);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), 300);
    const auto picture = Picture(dir, "1showcase.png");
    ASSERT_TRUE(picture);
    EXPECT_GE(HuesShown(*picture, kButterfly), 3);
    EXPECT_LT(PixelsOfHue(*picture, 0x7FDB8A), 20) << "the oval's green";
}

// On day 6 the player closes the charms notice first, and the double-pay video pays twice the
// day's pay.
TEST(PopitEndToEnd, DaySixClosesTheCharmsNoticeAndTheDoublePayVideoPaysTwice) {
    TempDir dir;
    const auto run = RunLoomique(HeadlessGame(
        dir, {"--set", "CurrentLevel=6", "--autoplay", "launch,ask,play:popit,popit:double"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, "CurrentLevel"), 7);
    EXPECT_EQ(StoredInt(prefs, "MyCash"), 2 * (50 * 7 + 200));
}

}  // namespace
