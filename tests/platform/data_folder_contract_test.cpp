// What every DataFolder promises, checked on the disk folder and on its in-memory double alike.
#include <gtest/gtest.h>

#include <memory>

#include "platform/disk_data_folder.h"
#include "platform/doubles/memory_data_folder.h"
#include "temp_dir.h"

namespace platform {
namespace {

// Runs the same tests on two kinds of DataFolder, one opened on disk below a temporary directory
// and one kept in memory. The typed suite makes a fixture for each maker type, and SetUp() calls
// Make() before the test body, so a test starts on a new folder and uses nothing but the
// DataFolder interface. Another implementation can join with a maker that has Make() and an entry
// in Makers.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

struct DiskMaker {
    testing::TempDir dir;
    std::unique_ptr<DataFolder> Make() {
        std::string error;
        auto folder = DiskDataFolder::Open(dir / "data", &error);
        EXPECT_NE(folder, nullptr) << error;
        return folder;
    }
};

struct MemoryMaker {
    std::unique_ptr<DataFolder> Make() { return std::make_unique<MemoryDataFolder>(); }
};

template <typename Maker>
class DataFolderContractTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = maker.Make();
        // A fatal failure in SetUp() keeps the test body from running, so no test dereferences a
        // null folder.
        ASSERT_NE(folder, nullptr);
    }
    // Declared before folder so that it is destroyed after it: the disk maker's temporary
    // directory must outlast the folder opened inside it.
    Maker maker;
    std::unique_ptr<DataFolder> folder;
};

using Makers = ::testing::Types<DiskMaker, MemoryMaker>;
TYPED_TEST_SUITE(DataFolderContractTest, Makers);

TYPED_TEST(DataFolderContractTest, WriteReplacesTheWholeFile) {
    DataFolder& folder = *this->folder;
    EXPECT_FALSE(folder.Exists("3showcase.png"));
    EXPECT_EQ(folder.Read("3showcase.png"), std::nullopt);
    ASSERT_TRUE(folder.Write("3showcase.png", Bytes("a much longer first version")));
    // The second text is shorter on purpose, since a write that did not truncate would leave the
    // tail of the first.
    ASSERT_TRUE(folder.Write("3showcase.png", Bytes("short")));
    EXPECT_TRUE(folder.Exists("3showcase.png"));
    EXPECT_EQ(folder.Read("3showcase.png"), Bytes("short"));
    ASSERT_TRUE(folder.Write("empty", {}));
    // An empty file reads as an empty vector, which differs from the nullopt of a missing one.
    EXPECT_EQ(folder.Read("empty"), std::vector<std::uint8_t>{});
}

TYPED_TEST(DataFolderContractTest, AppendLineAddsOneNewlineTerminatedLine) {
    DataFolder& folder = *this->folder;
    ASSERT_TRUE(folder.AppendLine("analytics.jsonl", R"({"type":"init"})"));
    ASSERT_TRUE(folder.AppendLine("analytics.jsonl", ""));
    ASSERT_TRUE(folder.AppendLine("analytics.jsonl", "last"));
    EXPECT_EQ(folder.Read("analytics.jsonl"), Bytes("{\"type\":\"init\"}\n\nlast\n"));
    // Text with a newline inside would become two lines, so it is refused whole and the file stays
    // as it was.
    EXPECT_FALSE(folder.AppendLine("analytics.jsonl", "two\nlines"));
    EXPECT_EQ(folder.Read("analytics.jsonl"), Bytes("{\"type\":\"init\"}\n\nlast\n"));
}

TYPED_TEST(DataFolderContractTest, NamesThatCouldLeaveTheFolderAreRefused) {
    DataFolder& folder = *this->folder;
    // The last name is built with its length of 5, because a plain literal would end at the NUL
    // and become the valid-looking "nul".
    const std::string names[] = {"",         ".",
                                 "..",       "../x",
                                 "a/b",      "/etc/passwd",
                                 "x/..",     "..x",
                                 "dir/../y", std::string("nul\0x", 5)};
    for (const std::string& name : names) {
        SCOPED_TRACE("name: " + name);
        EXPECT_FALSE(folder.Write(name, Bytes("x")));
        EXPECT_FALSE(folder.AppendLine(name, "x"));
        EXPECT_FALSE(folder.Exists(name));
        EXPECT_EQ(folder.Read(name), std::nullopt);
    }
}

}  // namespace
}  // namespace platform
