// The desktop log: level names, filtering and the optional file.
#include "platform/spdlog_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "temp_dir.h"
#include "without_blocking.h"

namespace platform {
namespace {

// Checks level names and the log writer against real paths in a temporary folder: an ordinary
// file, a pipe, and a path that cannot be created. WritesFile tells the tests whether the file
// side is in use. This helper returns a whole file as text, or an empty string when the file
// cannot be opened.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ParseLogLevelTest, KnowsTheSixNamesAndNothingElse) {
    // Matching is exact: upper case or a trailing blank gives nullopt, not the nearest level.
    const struct {
        const char* name;
        std::optional<LogLevel> level;
    } cases[] = {{"trace", LogLevel::Trace}, {"debug", LogLevel::Debug}, {"info", LogLevel::Info},
                 {"warn", LogLevel::Warn},   {"error", LogLevel::Error}, {"off", LogLevel::Off},
                 {"", std::nullopt},         {"INFO", std::nullopt},     {"verbose", std::nullopt},
                 {"info ", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseLogLevel(c.name), c.level) << c.name;
        // Accepted names must also survive the way back through LogLevelName.
        if (c.level) {
            EXPECT_EQ(LogLevelName(*c.level), c.name);
        }
    }
}

TEST(SpdlogLogTest, WritesLinesAtOrAboveItsLevelToTheFile) {
    testing::TempDir dir;
    const auto file = dir / "loomique.log";
    {
        // The inner scope destroys the log before the file is read, so lines it may still buffer
        // are not missed.
        SpdlogLog log(LogLevel::Info, file);
        ASSERT_TRUE(log.WritesFile());
        log.Write(LogLevel::Debug, "hidden debug line");
        log.Write(LogLevel::Info, "shown info line");
        // The level applies at the moment of each write: the earlier debug line stays out, while
        // this one gets through.
        log.SetLevel(LogLevel::Debug);
        log.Write(LogLevel::Debug, "debug after lowering");
        log.SetLevel(LogLevel::Off);
        log.Write(LogLevel::Error, "nothing when off");
    }
    const std::string text = ReadAll(file);
    EXPECT_EQ(text.find("hidden debug line"), std::string::npos);
    EXPECT_NE(text.find("[info] shown info line"), std::string::npos) << text;
    EXPECT_NE(text.find("[debug] debug after lowering"), std::string::npos) << text;
    EXPECT_EQ(text.find("nothing when off"), std::string::npos);
}

TEST(SpdlogLogTest, APipeNamedLikeTheLogIsSkippedWithoutBlocking) {
    testing::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "loomique.log").c_str(), 0644), 0);
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the
    // constructor runs in the watched child.
    const auto outcome = testing::RunWithoutBlocking([&] {
        SpdlogLog log(LogLevel::Off, dir / "loomique.log");
        return !log.WritesFile();
    });
    EXPECT_EQ(outcome, testing::Outcome::Passed);
}

TEST(SpdlogLogTest, AnUnwritableFileLeavesStderrLogging) {
    testing::TempDir dir;
    // A plain file in the place of a folder makes the path below it impossible to create, whatever
    // rights the user running the test has.
    std::ofstream(dir / "plain") << "x";
    SpdlogLog log(LogLevel::Off, dir / "plain" / "loomique.log");
    EXPECT_FALSE(log.WritesFile());
    log.Write(LogLevel::Error, "still fine");
}

}  // namespace
}  // namespace platform
