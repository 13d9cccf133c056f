// The SQLite store's own promises: values survive reopening and a killed process, a failed write
// changes nothing, and a damaged file is kept aside while the game starts afresh.
#include "platform/sqlite_preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/doubles/recording_log.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Drives the SQLite store against real files in three ways: through its own interface, through a
// second raw sqlite3 connection, and through a child process that gets killed. The fixture keeps
// one path and one log per test, so a reopened store meets exactly what the previous one left
// behind. The damage tests put something unusable at that path before the first open, then examine
// the moved copies and the log. Files are read and written in binary so that copies can be
// compared byte for byte.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the caller opens it.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Leaves out the -wal and -shm companions that SQLite keeps beside a database, so one damaged
// store counts as one entry.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class SqlitePreferencesTest : public ::testing::Test {
  protected:
    // A failed open fails the test with the store's own error text, but the null pointer is still
    // returned.
    std::unique_ptr<SqlitePreferences> Open() {
        std::string error;
        auto store = SqlitePreferences::Open(file, log, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    // Must stay declared before file, whose initialiser uses it. Members are destroyed in reverse
    // order, so the folder is removed last.
    testing::TempDir dir;
    fs::path file = dir / "prefs.db";
    RecordingLog log;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveClosingAndReopening) {
    {
        auto store = Open();
        ASSERT_TRUE(store->SetInt("CurrentLevel", 12));
        ASSERT_TRUE(store->SetString("LastTime", "3/5/24 2:07:09 PM UTC"));
        ASSERT_TRUE(store->SetInt("CurrentLevel", 13));
        // A key has one value of one type: the number written next replaces this text, after which
        // GetString gives an empty string.
        ASSERT_TRUE(store->SetString("Switch", "was text"));
        ASSERT_TRUE(store->SetInt("Switch", -4));
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("CurrentLevel"), 13);
    EXPECT_EQ(store->GetString("LastTime"), "3/5/24 2:07:09 PM UTC");
    EXPECT_EQ(store->GetInt("Switch"), -4);
    EXPECT_EQ(store->GetString("Switch"), "");
    // Five writes leave three keys, because CurrentLevel and Switch were each written twice.
    EXPECT_EQ(store->All().size(), 3u);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(SqlitePreferencesTest, WorksInAFolderWhoseNameHasUriCharacters) {
    // In an SQLite URI, ? starts the parameters, # the fragment and % an escape, so a path
    // inserted there unescaped would name a different file.
    const fs::path odd = dir / "odd ?#% name";
    fs::create_directories(odd);
    std::string error;
    // The store is a temporary, closed at the end of this statement, so the next open has to read
    // the value from the file.
    ASSERT_TRUE(SqlitePreferences::Open(odd / "prefs.db", log, &error)->SetInt("Cash", 5));
    auto reopened = SqlitePreferences::Open(odd / "prefs.db", log, &error);
    ASSERT_NE(reopened, nullptr) << error;
    EXPECT_EQ(reopened->GetInt("Cash"), 5);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(SqlitePreferencesTest, EveryFinishedWriteSurvivesTheProcessBeingKilled) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        RecordingLog childLog;
        std::string error;
        auto store = SqlitePreferences::Open(file, childLog, &error);
        // Reports each value only after SetInt has returned; never exits by itself.
        for (std::int32_t i = 1; store != nullptr; ++i) {
            // A failed write ends the loop and the child leaves with code 3, which the parent can
            // tell apart from death by its kill signal.
            if (!store->SetInt("Counter", i) || !store->SetString("Last", std::to_string(i))) break;
            // Four bytes are far below the pipe's atomic limit, so the parent reads whole numbers.
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) break;
        }
        ::_exit(3);
    }
    ::close(pipeFds[1]);
    std::int32_t confirmed = 0;
    // Stops once value 300 is confirmed, or earlier if the child ends and the pipe reports its
    // end. That end is seen only because the parent closed its own writing side first.
    while (confirmed < 300 &&
           ::read(pipeFds[0], &confirmed, sizeof confirmed) == sizeof confirmed) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped early";
    ASSERT_GE(confirmed, 300);

    auto store = Open();
    // The child may write on between the last read and the kill, so the stored number can be
    // ahead: with 300 confirmed, 317 is fine and 299 is a lost write.
    EXPECT_GE(store->GetInt("Counter"), confirmed);
    EXPECT_GE(std::stoi(store->GetString("Last")), confirmed);
}

TEST_F(SqlitePreferencesTest, AFailedWriteReturnsFalseAndChangesNothing) {
    auto store = Open();
    ASSERT_TRUE(store->SetInt("Cash", 100));
    // With no waiting time, a write that meets a lock fails at once.
    store->SetBusyTimeout(std::chrono::milliseconds(0));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Holds the database's write lock until the rollback without changing any data, so both writes
    // below have to fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(store->SetInt("Cash", 999));
    EXPECT_FALSE(store->SetString("LastTime", "now"));
    // The store must not show a value it failed to save: Cash stays 100, and the refused new key
    // does not appear.
    EXPECT_EQ(store->GetInt("Cash"), 100);
    EXPECT_FALSE(store->HasKey("LastTime"));
    EXPECT_TRUE(log.Contains("could not write key 'Cash'"));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->SetInt("Cash", 150));
    // Closes the store so that the next open takes 150 from the file.
    store.reset();
    EXPECT_EQ(Open()->GetInt("Cash"), 150);
}

TEST_F(SqlitePreferencesTest, FolderThatCannotExistGivesAClearError) {
    WriteAll(dir / "plain-file", "not a folder");
    std::string error;
    // The parent is a plain file, so no folder can be made there. The caller learns of it through
    // the error text, which names the path, and the log stays empty.
    const fs::path impossible = dir / "plain-file" / "prefs.db";
    EXPECT_EQ(SqlitePreferences::Open(impossible, log, &error), nullptr);
    EXPECT_NE(error.find(impossible.string()), std::string::npos) << error;
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(SqlitePreferencesTest, StoredValuesOfTheWrongTypeAreSkippedNotTrusted) {
    // Creates the file and its prefs table, which the raw connection needs for its inserts.
    Open()->SetInt("Good", 1);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // 9999999999 is above 2147483647, the largest 32-bit int, and the second row claims to be an
    // int but holds text. Each bad row costs one warning and leaves its neighbours readable.
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO prefs VALUES ('Huge', 'int', 9999999999);"
                           "INSERT INTO prefs VALUES ('Mixed', 'int', 'text');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    auto store = Open();
    EXPECT_EQ(store->GetInt("Good"), 1);
    EXPECT_FALSE(store->HasKey("Huge"));
    EXPECT_FALSE(store->HasKey("Mixed"));
    EXPECT_EQ(log.Count(LogLevel::Warn), 2);
}

TEST(DamagedNameTest, CarriesTheLocalTimeAndAvoidsTakenNames) {
    testing::TempDir dir;
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so these fields mean 31 January 2024.
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 58;
    // Lets mktime decide about daylight saving. The time is built from local fields and printed as
    // local time, so the expected name is the same in any time zone.
    local.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    const fs::path first = DamagedNameFor(dir / "prefs.db", when);
    EXPECT_EQ(first.filename(), "prefs.db.damaged-20240131-235958");
    // Occupies the first name, so a second request for the same second has to add a counter, which
    // starts at 2.
    WriteAll(first, "taken");
    EXPECT_EQ(DamagedNameFor(dir / "prefs.db", when).filename(),
              "prefs.db.damaged-20240131-235958-2");
}

// Ways a prefs.db can be unusable; each must be kept aside and replaced by a working store.
struct Damage {
    const char* name;
    void (*make)(const fs::path& file);
    bool keepsBytes;  // the moved copy can be compared byte for byte
};

// GoogleTest finds this function by its name and uses it to show a failing case by name instead of
// as raw bytes.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

// A repeatable pattern that cannot pass for a database: it begins with the bytes 0, 138 and 25,
// where SQLite expects its header text.
void Garbage(const fs::path& file) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
    WriteAll(file, bytes);
    // A leftover write-ahead log must move away with its database, or it would lie beside the new
    // store under the matching name.
    WriteAll(fs::path(file.string() + "-wal"), "stale journal");
}

void HeaderThenGarbage(const fs::path& file) {
    // The explicit length of 16 keeps the closing zero byte, which is part of SQLite's header
    // text. The file therefore looks right at its start and is wrong after it.
    WriteAll(file, std::string("SQLite format 3\0", 16) + std::string(4000, '\x5a'));
}

// Makes a valid database first and then spoils pages further in, so the header and the start of
// the schema stay intact and the damage shows only on a deeper look.
void CorruptedPages(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA page_size=1024; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                 "type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    // The rows must fill well over 18 pages of 1024 bytes, so that the bytes overwritten below
    // belong to existing pages.
    for (int i = 0; i < 400; ++i) {
        const std::string sql = "INSERT INTO prefs VALUES ('Key" + std::to_string(i) +
                                "', 'text', '" + std::string(60, 'v') + "')";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // Hits the page offsets 2, 5, 8, 11, 14 and 17. For 2, writing starts at byte 2 * 1024 + 8 =
    // 2056 and covers 500 bytes.
    for (int page = 2; page < 20; page += 3) {
        out.seekp(page * 1024 + 8);
        out << std::string(500, '\xee');
    }
}

// SQLite finds nothing wrong with this file; it is unusable because its prefs table has other
// columns than the store's.
void ForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name, amount); INSERT INTO prefs VALUES ('x', 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A folder that is not empty has no bytes of its own to compare, which is why its case sets
// keepsBytes to false.
void Folder(const fs::path& file) {
    fs::create_directories(file / "inside");
}

class DamagedStoreTest : public SqlitePreferencesTest,
                         public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsKeptAsideLoggedOnceAndReplacedByAFreshStore) {
    GetParam().make(file);
    // Read before the first open, because opening moves the file away.
    const std::string original = fs::is_regular_file(file) ? ReadAll(file) : "";

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->All().empty());
    ASSERT_TRUE(store->SetInt("CurrentLevel", 2));

    const std::vector<LogRecord> lines = log.Records();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warn);
    EXPECT_NE(lines[0].line.find("damaged"), std::string::npos) << lines[0].line;
    const std::vector<fs::path> copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    // The one warning has to name the place where the old data now lies.
    EXPECT_NE(lines[0].line.find(copies[0].string()), std::string::npos);
    if (GetParam().keepsBytes) {
        EXPECT_TRUE(ReadAll(copies[0]) == original) << "the kept copy was changed";
    }
    // The fresh store may have a -wal file of its own, so only one that still holds the old text
    // counts as left behind.
    if (fs::exists(file.string() + "-wal") && ReadAll(file.string() + "-wal") == "stale journal") {
        ADD_FAILURE() << "the stale journal was left beside the fresh store";
    }

    // The second open must find a healthy store: no further warning and no second copy.
    store.reset();
    log.Clear();
    EXPECT_EQ(Open()->GetInt("CurrentLevel"), 2);
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(DamagedCopies(dir.Path()).size(), 1u);
}

// The last argument turns the case name into part of the test name, so names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest,
                         ::testing::Values(Damage{"Garbage", Garbage, true},
                                           Damage{"HeaderThenGarbage", HeaderThenGarbage, true},
                                           Damage{"CorruptedPages", CorruptedPages, true},
                                           Damage{"ForeignDatabase", ForeignDatabase, true},
                                           Damage{"Folder", Folder, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferencesTest, StaleJournalOfAMovedStoreTravelsWithIt) {
    Garbage(file);
    ASSERT_NE(Open(), nullptr);
    const std::vector<fs::path> copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    // The journal takes the copy's new name plus its usual suffix, so the two still belong
    // together for SQLite.
    EXPECT_EQ(ReadAll(copies[0].string() + "-wal"), "stale journal");
}

}  // namespace
}  // namespace platform
