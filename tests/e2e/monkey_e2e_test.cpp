// The monkey on the real binary: thousands of random presses crash and hang nothing, and the same
// seed plays the same game.
#include <gtest/gtest.h>

#include <regex>

#include "support/game_process.h"

using testing_support::AnalyticsLines;
using testing_support::RunLoomique;
using testing_support::TempDir;

namespace {

// Step, seed and clock are fixed so that a plan can be repeated exactly. The info log level
// matters too: the tests read the monkey's summary line from the log.
std::vector<std::string> Monkey(const TempDir& dir, const std::string& plan) {
    return {"--headless",  "--no-render", "--fixed-dt",       "0.02",       "--seed",
            "5",           "--now",       "2026-03-01T10:00", "--data-dir", dir.str(),
            "--log-level", "info",        "--autoplay",       plan};
}

// Where the monkey starts: the shop, then each mode reached as a player would.
struct Start {
    const char* name;
    // The steps that lead to the starting scene; the monkey step is appended after them.
    const char* route;
    int scene;  // it must have played there
};

// GoogleTest finds this through the type's namespace and prints the name in place of the struct's
// raw bytes, so it has to stay beside the type.
void PrintTo(const Start& s, std::ostream* os) {
    *os << s.name;
}

class MonkeyInEveryScene : public ::testing::TestWithParam<Start> {};

TEST_P(MonkeyInEveryScene, TenThousandRandomEventsCrashAndHangNothing) {
    TempDir dir;
    // The thread start, for example, gives "launch,ask,play:thread,monkey:11:10000,quit", where
    // the last number is how many events to send.
    const std::string plan = std::string(GetParam().route) + ",monkey:11:10000,quit";
    const auto run = RunLoomique(Monkey(dir, plan));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch found;
    // The summary must report the full 10000 events, so a monkey that stopped early fails even if
    // the run exits with 0. The group captures the scene numbers, each after a space.
    ASSERT_TRUE(
        std::regex_search(run.err, found, std::regex("monkey: 10000 events in scenes([ 0-9]*)")))
        << run.err;
    // The added space lets a scene be sought with a space on both sides: " 1 4" becomes " 1 4 ",
    // where " 4 " is found, while a scene 14 would not pass for 4.
    const std::string scenes = found[1].str() + " ";
    EXPECT_NE(scenes.find(" " + std::to_string(GetParam().scene) + " "), std::string::npos)
        << "played in scenes" << found[1];
}

// Four of the modes share scene 1, so for them the scene check cannot tell which mode was played.
// The names become part of the test names and must be unique, made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Starts, MonkeyInEveryScene,
                         ::testing::Values(Start{"Shop", "launch", 4},
                                           Start{"Thread", "launch,ask,play:thread", 1},
                                           Start{"Beads", "launch,ask,play:beads", 1},
                                           Start{"Scoobie", "launch,ask,play:scoobie", 1},
                                           Start{"Typing", "launch,ask,play:typing", 1},
                                           Start{"Popit", "launch,ask,play:popit", 2},
                                           Start{"Runner", "launch,ask,play:runner", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MonkeyEndToEnd, TheSameSeedPlaysTheSameGame) {
    std::vector<std::vector<nlohmann::json>> analytics;
    for (int i = 0; i < 2; ++i) {
        // Made anew on each turn, so the second game does not begin from the first one's saved
        // progress.
        TempDir dir;
        const auto run = RunLoomique(Monkey(dir, "launch,monkey:3:1500,quit"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        analytics.push_back(AnalyticsLines(dir));
    }
    // Two empty logs would be equal as well, so the first must hold more than one line before the
    // comparison means anything.
    EXPECT_GT(analytics[0].size(), 1u);
    EXPECT_EQ(analytics[0], analytics[1]);
}

// The watchdog watches the monkey's own frames: steps before it or after it may take longer than
// 5 s of wall time (these run without --fixed-dt, so a wait of 6 s takes 6 s).
struct SlowStep {
    const char* name;
    const char* plan;
};

void PrintTo(const SlowStep& s, std::ostream* os) {
    *os << s.name;
}

class SlowStepsAroundTheMonkey : public ::testing::TestWithParam<SlowStep> {};

TEST_P(SlowStepsAroundTheMonkey, AreNoHang) {
    TempDir dir;
    const auto run = RunLoomique({"--headless", "--no-render", "--data-dir", dir.str(),
                                  "--log-level", "info", "--autoplay", GetParam().plan});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Shows that the monkey really ran; otherwise the missing watchdog message below would prove
    // nothing.
    EXPECT_NE(run.err.find("monkey: 10 events"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("no frame completed"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Plans, SlowStepsAroundTheMonkey,
                         ::testing::Values(SlowStep{"Before", "launch,wait:6,monkey:1:10,quit"},
                                           SlowStep{"After", "launch,monkey:1:10,wait:6,quit"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MonkeyEndToEnd, BadMonkeyPlansExitWith2) {
    // In turn: no numbers, no count, a first field that is not a number, a count of zero, and one
    // field too many.
    for (const char* plan : {"monkey", "monkey:1", "monkey:x:10", "monkey:1:0", "monkey:1:2:3"}) {
        SCOPED_TRACE(plan);
        // The temporary folder lives until the end of the whole statement, so it outlasts the run
        // that uses it.
        EXPECT_EQ(RunLoomique(Monkey(TempDir(), plan)).exitCode, 2);
    }
}

}  // namespace
