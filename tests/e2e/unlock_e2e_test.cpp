// Unlocking by video through the real binary, headless with drawing on, in the beads and scoobie
// modes: the scripted player plays on to the panel that shows the item, presses its lock and sits
// through the video; the key is stored and the bracelet goes on to be paid for. An item without a
// lock in the mode played, or one unlocked already, fails with the reason.
#include <gtest/gtest.h>

#include "flow/saved_keys.h"
#include "support/game_process.h"

using testing_support::DumpPrefs;
using testing_support::HeadlessGame;
using testing_support::RunLoomique;
using testing_support::StoredInt;
using testing_support::TempDir;

namespace {

// An absent key reads 0, as the game reads it.
int Read(const nlohmann::json& prefs, std::string_view key) {
    // The default covers a key that was never stored. The lookup itself needs prefs to be a JSON
    // object, since value() throws on any other kind.
    return prefs.value(std::string(key), 0);
}

// The order of the steps matters: the unlock step plays on from the mode's start to the hook
// panel, and the beads step then finishes the bracelet from there. No key is set beforehand, so
// the play step also has to open the mode.
TEST(UnlockEndToEnd, ABeadsHookUnlockedOnAFirstVisitIsStoredAndTheBraceletIsPaid) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--autoplay", "launch,ask,play:beads,unlock:hook:S,beads,deliver:1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, keys::SHook), 1);
    // The video must open one hook only. The other keys may be absent from the dump, so they are
    // read with the default.
    for (std::string_view other : keys::Hooks)
        if (other != keys::SHook) {
            EXPECT_EQ(Read(prefs, other), 0) << other;
        }
    EXPECT_EQ(StoredInt(prefs, keys::CurrentLevel), 2);
    // The pay is 200 plus 50 for each day, counted for the day now reached: 200 + 50 * 2 = 300.
    EXPECT_EQ(StoredInt(prefs, keys::MyCash), 300);
}

TEST(UnlockEndToEnd, ABeadsCharmUnlockedOnDaySixIsStoredAndTheDaysPayFollows) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--set", "CurrentLevel=6", "--set", "BeadGameplay=1", "--autoplay",
                           "launch,ask,play:beads,unlock:charm:Flower,beads"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, keys::FlowerCharm), 1);
    EXPECT_EQ(StoredInt(prefs, keys::CurrentLevel), 7);
    // Day 7 is reached, so 200 + 50 * 7 = 550.
    EXPECT_EQ(StoredInt(prefs, keys::MyCash), 550);
}

// Two unlock steps in one run: the second has to carry on from the hook panel, where the first
// stopped, to the sticker panel.
TEST(UnlockEndToEnd, OnDayElevenAScoobieHookAndStickerAreUnlockedOnTheWayAndTheCordIsPaid) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--set", "ScoobieGameplay=1", "--set", "CurrentLevel=11", "--autoplay",
                           "launch,ask,play:scoobie,unlock:hook:S,unlock:sticker:Sweet,scoobie"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, keys::SHook), 1);
    EXPECT_EQ(StoredInt(prefs, keys::SweetSticker), 1);
    // A neighbouring sticker stays locked, so the video opened the one asked for and not the whole
    // panel.
    EXPECT_EQ(Read(prefs, keys::LipSticker), 0);
    // The weaving is behind it already: the scoobie step goes on from the open sticker panel.
    EXPECT_EQ(StoredInt(prefs, keys::CurrentLevel), 12);
    // 200 + 50 * 12 = 800, as day 12 is the one reached.
    EXPECT_EQ(StoredInt(prefs, keys::MyCash), 800);
}

// With no sticker unlock in between, the closing scoobie step takes over at the hook panel and
// must do the rest of the cord itself.
TEST(UnlockEndToEnd, AScoobieHookUnlockedOnTheWayIsFittedAndTheCordIsPaid) {
    TempDir dir;
    const auto run = RunLoomique(
        HeadlessGame(dir, {"--set", "ScoobieGameplay=1", "--set", "CurrentLevel=11", "--autoplay",
                           "launch,ask,play:scoobie,unlock:hook:Heart,scoobie"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto prefs = DumpPrefs(dir);
    EXPECT_EQ(StoredInt(prefs, keys::HeartHook), 1);
    EXPECT_EQ(StoredInt(prefs, keys::CurrentLevel), 12);
    EXPECT_EQ(StoredInt(prefs, keys::MyCash), 800);
}

// Each refusal names why, and stores no key.
struct Refused {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> sets;
    // Two steps parted by one comma: entering the mode, then the unlock that is to be refused.
    std::string plan;
    // Left empty where the item is unlocked from the start, as its key then rightly holds 1.
    std::string_view key;
    std::string reason;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

class UnlockRefused : public ::testing::TestWithParam<Refused> {};

// Builds the command line from the case, runs it, then looks for the refusal in the error output
// and for the key in the stored prefs.
TEST_P(UnlockRefused, FailsNamingTheReasonAndStoresNothing) {
    const Refused& c = GetParam();
    TempDir dir;
    std::vector<std::string> args;
    for (const std::string& set : c.sets) args.insert(args.end(), {"--set", set});
    args.insert(args.end(), {"--autoplay", "launch,ask," + c.plan});
    const auto run = RunLoomique(HeadlessGame(dir, args));
    EXPECT_EQ(run.exitCode, 1);
    // The message quotes only the failing step, which is the plan after its first comma:
    // "play:beads,unlock:hook:S" gives "'unlock:hook:S' failed: S is unlocked already". These
    // checks don't stop the test, so a wrong exit code still shows the message beside it.
    EXPECT_NE(run.err.find("'" + c.plan.substr(c.plan.find(',') + 1) + "' failed: " + c.reason),
              std::string::npos)
        << run.err;
    if (!c.key.empty()) {
        EXPECT_EQ(Read(DumpPrefs(dir), c.key), 0);
    }
}

// The cases cover a mode without that kind of item, an item without a lock in the mode, an item
// already open, a day too early for stickers and a mode with no locks at all.
INSTANTIATE_TEST_SUITE_P(Modes, UnlockRefused,
                         ::testing::Values(Refused{"BeadsHaveNoStickers",
                                                   {},
                                                   "play:beads,unlock:sticker:Sweet",
                                                   keys::SweetSticker,
                                                   "the beads mode has no stickers"},
                                           Refused{"AHalloweenCharmHasNoBeadsLock",
                                                   {},
                                                   "play:beads,unlock:charm:Pumpkin",
                                                   keys::PumkinCharm,
                                                   "Pumpkin has no video lock in the beads mode"},
                                           Refused{"AHalloweenCharmHasNoScoobieLock",
                                                   {},
                                                   "play:scoobie,unlock:charm:Pumpkin",
                                                   keys::PumkinCharm,
                                                   "Pumpkin has no video lock in the scoobie mode"},
                                           Refused{"AnUnlockedHookIsNotUnlockedAgain",
                                                   {"SHook=1"},
                                                   "play:beads,unlock:hook:S",
                                                   {},
                                                   "S is unlocked already"},
                                           Refused{"ScoobieStickersComeOnDayEleven",
                                                   {"ScoobieGameplay=1", "CurrentLevel=6"},
                                                   "play:scoobie,unlock:sticker:Sweet",
                                                   keys::SweetSticker,
                                                   "this day offers no stickers"},
                                           Refused{"TheTypingModeHasNoLocks",
                                                   {},
                                                   "play:typing,unlock:hook:S",
                                                   keys::SHook,
                                                   "the typing mode has no video locks"}),
                         [](const ::testing::TestParamInfo<Refused>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
