// The end-to-end readers: a stored key that is missing or of the wrong kind fails the test that
// read it, naming the key, and never stops the test program.
#include "support/game_process.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>

namespace testing_support {
namespace {

// Exercises the stored-preference readers against in-memory JSON, then runs a real dump that
// cannot succeed. Failures the readers are meant to raise are caught by EXPECT_NONFATAL_FAILURE,
// so they count as passes here, and each test then checks the value that came back.
const nlohmann::json kDump = {{"MyCash", 300}, {"LastTime", "6/1/26 9:00:00 AM UTC"}};

TEST(StoredPrefs, PresentKeysReadTheirValues) {
    EXPECT_EQ(StoredInt(kDump, "MyCash"), 300);
    EXPECT_EQ(StoredText(kDump, "LastTime"), "6/1/26 9:00:00 AM UTC");
}

// One bad read: asText picks StoredText over StoredInt, and failure need only be a substring of
// the reported message.
struct BadRead {
    const char* name;
    nlohmann::json dump;
    bool asText;
    const char* failure;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadRead's namespace;
// without it a failing case prints as raw bytes.
void PrintTo(const BadRead& c, std::ostream* os) {
    *os << c.name;
}

class StoredPrefsBadRead : public ::testing::TestWithParam<BadRead> {};

TEST_P(StoredPrefsBadRead, FailsNamingTheKeyAndReadsEmpty) {
    const BadRead& c = GetParam();
    bool empty = false;
    // Requires exactly one non-fatal failure; a second one, or a fatal one, fails the case.
    EXPECT_NONFATAL_FAILURE(empty = c.asText ? !StoredText(c.dump, "MyCash").has_value()
                                             : !StoredInt(c.dump, "MyCash").has_value(),
                            c.failure);
    EXPECT_TRUE(empty);
}

// The names become test names, so keep them unique and limited to letters, digits and underscores.
// NoDumpAtAll passes a JSON null, not an empty object.
INSTANTIATE_TEST_SUITE_P(
    Reads, StoredPrefsBadRead,
    ::testing::Values(BadRead{"MissingNumber", {{"Shelf", 1}}, false, "missing stored key MyCash"},
                      BadRead{"MissingText", {{"Shelf", 1}}, true, "missing stored key MyCash"},
                      BadRead{"NoDumpAtAll", nlohmann::json(), false, "missing stored key MyCash"},
                      BadRead{"TextWhereANumberBelongs",
                              {{"MyCash", "lots"}},
                              false,
                              "stored key MyCash holds \"lots\", not a number"},
                      BadRead{"NumberWhereTextBelongs",
                              {{"MyCash", 5}},
                              true,
                              "stored key MyCash holds 5, not text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredPrefs, ADumpThatFailsSaysSoAndReadsAsNoKeys) {
    TempDir dir;
    // A regular file as the parent means "data" can't be created beneath it. The temporary stream
    // closes at the semicolon, before the dump runs.
    std::ofstream(dir.path() / "plain-file") << "x";
    nlohmann::json prefs;
    EXPECT_NONFATAL_FAILURE(prefs = DumpPrefs(dir.path() / "plain-file" / "data"),
                            "--dump-prefs exited 3");
    // A null also counts as empty(), so is_object() is what tells the returned object from the
    // initial prefs.
    EXPECT_TRUE(prefs.is_object() && prefs.empty());
}

}  // namespace
}  // namespace testing_support
