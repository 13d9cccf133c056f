// --capture SECONDS=PATH on the command line: repeatable, and refused with a one-line reason
// (exit code 2) when the time, the path or its folder is wrong, or nothing will be drawn.
#include <gtest/gtest.h>

#include <vector>

#include "app/launch_options.h"

namespace {

app::ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "loomique");
    return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CaptureOption, IsRepeatableAndKeepsEachTimeAndPath) {
    const auto parsed = Parse({"--capture", "6=/tmp/shop.png", "--capture", "0.5=a=b.png"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    const auto& captures = parsed.options->captures;
    ASSERT_EQ(captures.size(), 2u);
    EXPECT_DOUBLE_EQ(captures[0].seconds, 6.0);
    EXPECT_EQ(captures[0].path, "/tmp/shop.png");
    EXPECT_DOUBLE_EQ(captures[1].seconds, 0.5);
    EXPECT_EQ(captures[1].path, "a=b.png");  // split at the first '='
}

TEST(CaptureOption, BadValuesAreOneLineErrorsWithExitCode2) {
    const std::vector<std::vector<const char*>> bad = {
        {"--capture", "6"},
        {"--capture", "=/tmp/a.png"},
        {"--capture", "six=/tmp/a.png"},
        {"--capture", "-1=/tmp/a.png"},
        {"--capture", "nan=/tmp/a.png"},
        {"--capture", "inf=/tmp/a.png"},
        {"--capture", "6="},
        {"--capture", "6=/no/such/folder/a.png"},
        {"--no-render", "--capture", "6=/tmp/a.png"},
    };
    for (const auto& args : bad) {
        const auto parsed = Parse(args);
        EXPECT_FALSE(parsed.options) << args.back();
        EXPECT_EQ(parsed.exitCode, 2) << args.back();
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        EXPECT_FALSE(parsed.message.empty()) << args.back();
    }
}

}  // namespace
