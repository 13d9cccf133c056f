// The read and write rules every Preferences implementation keeps: the SQLite store and the
// in-memory double must agree, or tests written against the double would lie.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/doubles/memory_preferences.h"
#include "platform/doubles/recording_log.h"
#include "platform/sqlite_preferences.h"
#include "temp_dir.h"

namespace platform {
namespace {

struct SqliteMaker {
    // Declared first so that it is destroyed last in this struct, after the log. The database file
    // lives inside it.
    testing::TempDir dir;
    RecordingLog log;
    std::unique_ptr<Preferences> Make() {
        // Open reports failure by returning null and filling in the error text, which is added to
        // the test output here.
        std::string error;
        auto store = SqlitePreferences::Open(dir / "prefs.db", log, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }
};

struct MemoryMaker {
    std::unique_ptr<Preferences> Make() { return std::make_unique<MemoryPreferences>(); }
};

// Each test body runs once per maker type, with a fresh fixture and so a fresh store each time.
// Keys written by one test can't be seen by another.
template <typename Maker>
class PreferencesContractTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Done here and not in a constructor because ASSERT macros need a function that returns
        // void. When this one fails, GoogleTest skips the test body, so the null pointer is not
        // used.
        prefs = maker.Make();
        ASSERT_NE(prefs, nullptr);
    }
    // Must stay above the store: members are destroyed in reverse, so the database is closed
    // before its folder and log go away.
    Maker maker;
    std::unique_ptr<Preferences> prefs;
};

using Makers = ::testing::Types<SqliteMaker, MemoryMaker>;
TYPED_TEST_SUITE(PreferencesContractTest, Makers);

TYPED_TEST(PreferencesContractTest, AbsentKeysReadAsZeroAndEmpty) {
    // The `this->` is required in typed tests because the fixture is a template base, and its
    // members are not found by plain name.
    EXPECT_EQ(this->prefs->GetInt("CurrentLevel"), 0);
    EXPECT_EQ(this->prefs->GetString("LastTime"), "");
    EXPECT_FALSE(this->prefs->HasKey("CurrentLevel"));
    EXPECT_TRUE(this->prefs->All().empty());
}

TYPED_TEST(PreferencesContractTest, StoresTheFullIntRangeAndAnyText) {
    // The length 10 counts the embedded zero byte: four letters, the zero, four letters and a
    // space. Without it the string would end at "zero". The bytes after "and" are one emoji in
    // UTF-8.
    const std::string awkward = std::string("zero\0byte ", 10) + "and \xF0\x9F\x92\x8E emoji";
    ASSERT_TRUE(this->prefs->SetInt("Min", std::numeric_limits<std::int32_t>::min()));
    ASSERT_TRUE(this->prefs->SetInt("Max", std::numeric_limits<std::int32_t>::max()));
    ASSERT_TRUE(this->prefs->SetString("Text", awkward));
    ASSERT_TRUE(this->prefs->SetString("Empty", ""));
    EXPECT_EQ(this->prefs->GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(this->prefs->GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(this->prefs->GetString("Text"), awkward);
    // An empty text reads the same as an absent key, so HasKey is the way to tell the two apart.
    EXPECT_TRUE(this->prefs->HasKey("Empty"));
    // A default string_view has a null data pointer, not just length 0. It must name the same key
    // as "", which the next line reads back.
    ASSERT_TRUE(this->prefs->SetInt(std::string_view(), 3));  // the empty key is a key too
    EXPECT_EQ(this->prefs->GetInt(""), 3);
}

TYPED_TEST(PreferencesContractTest, ReadingTheOtherTypeGivesTheAbsentValue) {
    ASSERT_TRUE(this->prefs->SetInt("Cash", 250));
    ASSERT_TRUE(this->prefs->SetString("LastTime", "12"));
    // There is no conversion in either direction: 250 is not returned as "250".
    EXPECT_EQ(this->prefs->GetString("Cash"), "");
    EXPECT_EQ(this->prefs->GetInt("LastTime"), 0);  // a numeric text is still a text
}

TYPED_TEST(PreferencesContractTest, WritingTheOtherTypeReplacesTheValue) {
    ASSERT_TRUE(this->prefs->SetString("Key", "text"));
    ASSERT_TRUE(this->prefs->SetInt("Key", 7));
    EXPECT_EQ(this->prefs->GetInt("Key"), 7);
    // A key holds one value of one type. The old text must be gone, not kept beside the new
    // number.
    EXPECT_EQ(this->prefs->GetString("Key"), "");
    ASSERT_TRUE(this->prefs->SetString("Key", "back"));
    EXPECT_EQ(this->prefs->GetInt("Key"), 0);
    EXPECT_EQ(this->prefs->GetString("Key"), "back");
}

TYPED_TEST(PreferencesContractTest, AllListsEveryKeySortedWithItsType) {
    ASSERT_TRUE(this->prefs->SetInt("b", 2));
    ASSERT_TRUE(this->prefs->SetString("a", "one"));
    ASSERT_TRUE(this->prefs->SetInt("c", 3));
    // Writes b a second time, so the list must have 3 entries and not 4, with 20 in place of 2.
    // The keys were also first written out of order, as b, a, c.
    ASSERT_TRUE(this->prefs->SetInt("b", 20));
    const std::vector<PrefEntry> all = this->prefs->All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "a");
    // std::get throws if the variant holds another type, so this checks the stored type as well as
    // the value.
    EXPECT_EQ(std::get<std::string>(all[0].value), "one");
    EXPECT_EQ(all[1].key, "b");
    EXPECT_EQ(std::get<std::int32_t>(all[1].value), 20);
    EXPECT_EQ(all[2].key, "c");
}

}  // namespace
}  // namespace platform
