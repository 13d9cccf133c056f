// The command line: every option, and a one-line error with exit code 2 for bad input.
#include "app/launch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns lists of words into a command line, with a program name put first as in a real argv, and
// checks what the parser returns. A result carries either options or a message with an exit code,
// so the tests look at options first: present for a good line, empty for a bad value and for help.
// Exit code 2 marks an error and 0 marks help.
app::ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "loomique");
    return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(LaunchOptions, ReadsEveryOption) {
    const auto parsed = Parse({"--data-dir",     "/tmp/d",
                               "--headless",     "--no-render",
                               "--fixed-dt",     "0.02",
                               "--max-frames",   "10",
                               "--max-seconds",  "2.5",
                               "--autoplay",     "launch,quit",
                               "--now",          "2026-03-01T08:15",
                               "--set",          "MyCash=-5",
                               "--set",          "Dialog=1",
                               "--set-text",     "LastTime=a=b",
                               "--seed",         "7",
                               "--log-level",    "debug",
                               "--settings",     "s.json",
                               "--frame-report", "r.json",
                               "--show-fps"});
    // Stops the test here on a refusal, as the next line dereferences the optional.
    ASSERT_TRUE(parsed.options) << parsed.message;
    const app::LaunchOptions& o = *parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.headless && o.noRender);
    EXPECT_FLOAT_EQ(*o.fixedDt, 0.02f);
    EXPECT_EQ(*o.maxFrames, 10u);
    EXPECT_DOUBLE_EQ(*o.maxSeconds, 2.5);
    EXPECT_EQ(*o.autoplayPlan, "launch,quit");
    EXPECT_TRUE(o.now.has_value());
    ASSERT_EQ(o.setInts.size(), 2u);
    // A negative number is a valid value, and the first --set given is entry 0.
    EXPECT_EQ(o.setInts[0], (std::pair<std::string, std::int32_t>{"MyCash", -5}));
    // Only the first '=' splits, so the text after it may hold more of them: LastTime=a=b gives
    // the key LastTime and the value a=b.
    EXPECT_EQ(o.setTexts[0], (std::pair<std::string, std::string>{"LastTime", "a=b"}));
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.logLevel, platform::LogLevel::Debug);
    EXPECT_EQ(*o.settingsFile, "s.json");
    EXPECT_EQ(*o.frameReport, "r.json");
    EXPECT_TRUE(o.showFps);
}

TEST(LaunchOptions, NoOptionsRunsInRealTime) {
    const auto parsed = Parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->fixedDt);
    EXPECT_FALSE(parsed.options->autoplayPlan);
    EXPECT_FALSE(parsed.options->showFps);  // the frame-rate readout stays hidden
}

TEST(LaunchOptions, BadValuesAreOneLineErrorsWithExitCode2) {
    // Each row is one whole command line. Some fail on syntax, others on range: 1.5 is above the
    // one-second limit for a fixed step, 99999999999 does not fit in 32 bits, and 30 February is
    // no calendar day.
    const std::vector<std::vector<const char*>> bad = {
        {"--fixed-dt", "0"},
        {"--fixed-dt", "-1"},
        {"--fixed-dt", "abc"},
        {"--fixed-dt", "1e-300"},  // a positive double that is 0 as a float: the game never ends
        {"--fixed-dt", "5e-324"},
        {"--fixed-dt", "1e-40"},  // a subnormal float
        {"--fixed-dt", "1.5"},
        {"--fixed-dt", "nan"},
        {"--fixed-dt", "inf"},
        {"--max-frames", "0"},
        {"--max-seconds", "-2"},
        {"--set", "MyCash"},
        {"--set", "=5"},
        {"--set", "MyCash=5.5"},
        {"--set", "MyCash=99999999999"},
        {"--set-text", "NoEquals"},
        {"--now", "tomorrow"},
        {"--now", "2026-02-30T10:00"},
        {"--now", "0026-09-30T10:00"},  // beyond what the clock can hold
        {"--log-level", "loud"},
        {"--autoplay", ""},
        {"--frobnicate"},
        {"--seed", "-1"},
        {"--frame-report", ""},
        {"--frame-report", "/no/such/folder/r.json"},
        {"--frame-report", "/tmp/"},
    };
    for (const auto& args : bad) {
        const auto parsed = Parse(args);
        SCOPED_TRACE(std::string(args.front()) + " " + args.back());
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exitCode, 2);
        EXPECT_FALSE(parsed.message.empty());
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
    }
}

TEST(LaunchOptions, FixedDtTakesAnyNormalFloatUpToOneSecond) {
    // The last value lies just above the smallest normal float, about 1.175e-38; 1e-40 in the
    // table above falls below it and is refused.
    for (const char* text : {"1", "1e-6", "1.2e-38"}) {
        SCOPED_TRACE(text);
        const auto parsed = Parse({"--fixed-dt", text});
        ASSERT_TRUE(parsed.options) << parsed.message;
        ASSERT_TRUE(parsed.options->fixedDt);
        // The comparison is exact, so the parser must arrive at the same float as reading a double
        // and narrowing it.
        EXPECT_EQ(*parsed.options->fixedDt, static_cast<float>(std::stod(text)));
    }
}

TEST(LaunchOptions, HelpExitsCleanly) {
    const auto parsed = Parse({"--help"});
    // Help leaves options empty just as an error does; the exit code of 0 tells the two apart.
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 0);
    EXPECT_NE(parsed.message.find("--autoplay"), std::string::npos);
    EXPECT_NE(parsed.message.find("--show-fps"), std::string::npos);
}

}  // namespace
