// The typing mode played by the scripted player through the real binary, headless with drawing
// on: from the shop into the mode, four pearls strung, a word typed key by key, the bracelet worn
// and photographed, paid on the typing win screen and handed over.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/png.h"
#include "support/game_process.h"

using testing_support::AnalyticsLines;
using testing_support::DumpPrefs;
using testing_support::HeadlessGame;
using testing_support::RunLoomique;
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

std::optional<engine::Texture> Picture(const TempDir& dir, const std::string& name) {
    std::ifstream in(dir.path() / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (bytes.empty()) return std::nullopt;
    return engine::DecodePng(bytes);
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

}  // namespace
