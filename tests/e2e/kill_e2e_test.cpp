// Fifty kills at random moments of play on one data folder: the store stays sound, nothing seen
// committed is lost, pictures stay whole and the game launches again (scripts/kill-test).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

namespace {

TEST(KillEndToEnd, FiftyKillsLoseNothingCommitted) {
    if (std::system("python3 -c 'import sqlite3' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the kill test's reader needs python3 with sqlite3";
    const std::filesystem::path script =
        std::filesystem::path(__FILE__).parent_path() / "../../scripts/kill-test";
    const std::string command =
        "LOOMIQUE='" LOOMIQUE_BINARY "' '" + script.string() + "' 50 0 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "scripts/kill-test 50 0 found losses (its lines are above)";
}

}  // namespace
