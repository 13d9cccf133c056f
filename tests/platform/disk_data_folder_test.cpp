// The disk folder's own promises: it exists and is writable once opened, writes leave no temporary
// files even when they fail, and appends from several threads never mix their lines.
#include "platform/disk_data_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "temp_dir.h"
#include "without_blocking.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives the names directly inside the folder, without descending. Directory iteration has no fixed
// order, so the sorted set is what lets tests compare listings with ==.
std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    // Keeps only the pointer to the name, so the name must outlive this object, as a string
    // literal does. The old value is copied before the variable changes, because setenv may
    // invalidate what getenv returned.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    // Empty optional means the variable was not set, which the destructor restores by clearing it.
    // A variable set to an empty text is a different state and is kept as such.
    std::optional<std::string> old_;
};

class DiskDataFolderTest : public ::testing::Test {
  protected:
    // EXPECT_NE records a failure but does not stop the test, and null is still returned. A test
    // that wants to stop there has to assert on the result itself.
    std::unique_ptr<DiskDataFolder> Open(const fs::path& root) {
        std::string error;
        auto folder = DiskDataFolder::Open(root, &error);
        EXPECT_NE(folder, nullptr) << error;
        return folder;
    }
    testing::TempDir dir;
};

TEST_F(DiskDataFolderTest, OpenCreatesMissingParentsAndReportsAnAbsoluteRoot) {
    auto folder = Open(dir / "a/b/c");
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
    EXPECT_TRUE(folder->Root().is_absolute());
    EXPECT_TRUE(Listing(dir / "a/b/c").empty()) << "the writability check left a file behind";
}

TEST_F(DiskDataFolderTest, OpenFailsClearlyWhereNoFolderCanBe) {
    std::ofstream(dir / "plain-file") << "x";
    // Each root fails for its own reason: a parent that is a file, a target that is itself a file,
    // and no path at all. The message has to tell them apart.
    struct Case {
        fs::path root;
        const char* expected;
    } cases[] = {{dir / "plain-file" / "data", "cannot create data folder"},
                 {dir / "plain-file", "is not a folder"},
                 {"", "no data folder"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(DiskDataFolder::Open(c.root, &error), nullptr);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find(c.root.string()), std::string::npos) << error;
    }
}

TEST_F(DiskDataFolderTest, SuccessfulWritesLeaveOnlyTheNamedFiles) {
    auto folder = Open(dir.Path());
    // Writing one name five times shows that a later write replaces the earlier file and that no
    // temporary files pile up.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(folder->Write("1share.png", {1, 2, 3}));
    ASSERT_TRUE(folder->Write("2share.png", {4}));
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"1share.png", "2share.png"}));
}

TEST_F(DiskDataFolderTest, FailedWriteKeepsWhatWasThereAndRemovesItsTemporaryFile) {
    auto folder = Open(dir.Path());
    fs::create_directories(dir / "busy" / "inside");  // a rename cannot replace this
    EXPECT_FALSE(folder->Write("busy", {1, 2, 3}));
    EXPECT_TRUE(fs::is_directory(dir / "busy" / "inside"));
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"busy"}));
    // The other calls also treat a folder as no file: append fails, read gives nothing and Exists
    // says false.
    EXPECT_FALSE(folder->AppendLine("busy", "line"));
    EXPECT_EQ(folder->Read("busy"), std::nullopt);
    EXPECT_FALSE(folder->Exists("busy"));
}

TEST_F(DiskDataFolderTest, RefusedNamesCreateNothingOutsideTheFolder) {
    // The data folder sits one level below the temporary folder, so a file that escaped through
    // ".." would show up in the listing of the parent.
    auto folder = Open(dir / "data");
    EXPECT_FALSE(folder->Write("../escaped", {1}));
    EXPECT_FALSE(folder->AppendLine("../escaped", "x"));
    EXPECT_EQ(Listing(dir.Path()), (std::set<std::string>{"data"}));
}

TEST_F(DiskDataFolderTest, LinesAppendedFromSeveralThreadsStayWhole) {
    auto folder = Open(dir.Path());
    constexpr int kThreads = 4;
    constexpr int kLines = 300;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([&, t] {
            // "writer-0-" has 9 characters, so each line has 209. The equal length is what exposes
            // torn or joined lines below, and it holds only while the thread number has one digit.
            const std::string line = "writer-" + std::to_string(t) + "-" + std::string(200, 'x');
            // The result is not checked inside the thread; a lost append shows up later as a count
            // below 4 * 300 = 1200.
            for (int i = 0; i < kLines; ++i) folder->AppendLine("log.jsonl", line);
        });
    }
    for (std::thread& writer : writers) writer.join();
    std::ifstream in(dir / "log.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        ASSERT_EQ(line.size(), std::string("writer-0-").size() + 200) << line;
    }
    EXPECT_EQ(count, kThreads * kLines);
}

// The lock also holds within one process: a second Open fails while the first object lives, and
// destroying that object frees the folder.
TEST_F(DiskDataFolderTest, AFolderInUseIsRefusedNamingItUntilItsHolderCloses) {
    auto first = Open(dir / "data");
    ASSERT_NE(first, nullptr);
    std::string error;
    EXPECT_EQ(DiskDataFolder::Open(dir / "data", &error), nullptr);
    EXPECT_NE(error.find((dir / "data").string()), std::string::npos) << error;
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    first.reset();
    // The returned folder is a temporary and is closed again at the end of this statement.
    EXPECT_NE(Open(dir / "data"), nullptr);
}

TEST_F(DiskDataFolderTest, AKilledHolderNeverBlocksTheNextOpen) {
    // The child reports through this pipe once its Open has returned. Without that signal the
    // parent could try the folder before the child holds it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must never return from this block, or it would run the rest of the test and the
    // destructors of objects it shares by copy with the parent. It sleeps in pause until killed.
    if (child == 0) {
        std::string error;
        auto held = DiskDataFolder::Open(dir / "data", &error);
        // Failure is reported as well, so the parent's read returns and the test fails on the 'n'
        // instead of waiting.
        const char done = held ? 'y' : 'n';
        [[maybe_unused]] const auto sent = ::write(ready[1], &done, 1);
        ::pause();
        ::_exit(0);
    }
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ASSERT_EQ(got, 'y');
    std::string error;
    EXPECT_EQ(DiskDataFolder::Open(dir / "data", &error), nullptr)
        << "the child's lock was ignored";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // waitpid has returned, so the child is gone and the kernel has closed its files. The folder
    // must open although the holder never ran any clean-up.
    EXPECT_NE(Open(dir / "data"), nullptr);
}

TEST_F(DiskDataFolderTest, PipesAndFoldersAreNeitherReadNorAppendedToAndNeverBlock) {
    auto folder = Open(dir.Path());
    // Nothing has the other end of these pipes open, so an ordinary blocking open of one would
    // wait for ever.
    ASSERT_EQ(::mkfifo((dir / "1showcase.png").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((dir / "analytics.jsonl").c_str(), 0644), 0);
    fs::create_directories(dir / "2showcase.png");
    // The calls run under a guard that reports blocking as an outcome of its own, so a hang
    // becomes a test failure. The lambda is true only if all four calls refuse.
    const auto outcome = testing::RunWithoutBlocking([&] {
        return !folder->Exists("1showcase.png") && !folder->Read("1showcase.png") &&
               !folder->AppendLine("analytics.jsonl", "{}") && !folder->Read("2showcase.png");
    });
    EXPECT_EQ(outcome, testing::Outcome::Passed)
        << (outcome == testing::Outcome::Blocked ? "blocked on a pipe" : "a pipe was used");
    EXPECT_TRUE(fs::is_fifo(dir / "analytics.jsonl")) << "the pipe was replaced";
}

TEST_F(DiskDataFolderTest, AFileLargerThanAskedIsRefusedUnread) {
    auto folder = Open(dir.Path());
    ASSERT_TRUE(folder->Write("1showcase.png", std::vector<std::uint8_t>(100, 7)));
    // The limit is inclusive: 100 bytes pass a limit of 100 and are refused at 99.
    EXPECT_EQ(folder->Read("1showcase.png", 100)->size(), 100u);
    EXPECT_FALSE(folder->Read("1showcase.png", 99));
    // Two gigabytes that take no disk: reading them would take the memory.
    std::ofstream(dir / "2showcase.png").close();
    // resize_file extends the empty file to 2 << 30 = 2147483648 bytes, far above the limit of 96
    // << 20 = 100663296. The refusal has to come from the size, before any buffer is filled.
    fs::resize_file(dir / "2showcase.png", std::uintmax_t{2} << 30);
    EXPECT_FALSE(folder->Read("2showcase.png", std::size_t{96} << 20));
}

TEST_F(DiskDataFolderTest, WritesCutShortByAKillAreRemovedAtOpenAndNothingElse) {
    // A leftover is a non-empty file name followed by ".tmp-", digits, a dash and digits up to the
    // end.
    const std::vector<std::string> unfinished = {"1showcase.png.tmp-12345-0",
                                                 "2share.png.tmp-1-17"};
    // Near misses that must survive: letters for digits, a missing second number, a letter after
    // it, and nothing before ".tmp-". Finished files stay too.
    const std::set<std::string> kept = {"1showcase.png",  "notes.tmp-abc", "x.png.tmp-12",
                                        "y.png.tmp-1-2a", ".tmp-1-2",      "prefs.db"};
    for (const std::string& name : unfinished) std::ofstream(dir / name) << "half";
    for (const std::string& name : kept) std::ofstream(dir / name) << "whole";
    // The name matches the leftover pattern, but this is a folder, and only files are removed.
    fs::create_directories(dir / "album.tmp-1-2");
    std::set<std::string> expected = kept;
    expected.insert("album.tmp-1-2");

    ASSERT_NE(Open(dir.Path()), nullptr);
    EXPECT_EQ(Listing(dir.Path()), expected);
}

TEST(DefaultDataDirTest, FollowsXdgDataHomeElseHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DefaultDataDir(), fs::path("/data/xdg/loomique"));
    }
    {
        // A relative path here is treated as if the variable were not set, so the result falls
        // back to HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/loomique"));
    }
    // Both inner scopes have ended and restored the variable, so it is cleared explicitly; the
    // machine running the test may have it set.
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DefaultDataDir(), fs::path("/home/player/.local/share/loomique"));
}

}  // namespace
}  // namespace platform
