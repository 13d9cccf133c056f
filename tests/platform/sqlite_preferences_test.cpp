// The SQLite store's own promises: values survive reopening and a killed process, a failed write
// changes nothing, and a damaged file is kept aside while the game starts afresh.
#include "platform/sqlite_preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/doubles/recording_log.h"
#include "temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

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
    std::unique_ptr<SqlitePreferences> Open() {
        std::string error;
        auto store = SqlitePreferences::Open(file, log, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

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
        ASSERT_TRUE(store->SetString("Switch", "was text"));
        ASSERT_TRUE(store->SetInt("Switch", -4));
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("CurrentLevel"), 13);
    EXPECT_EQ(store->GetString("LastTime"), "3/5/24 2:07:09 PM UTC");
    EXPECT_EQ(store->GetInt("Switch"), -4);
    EXPECT_EQ(store->GetString("Switch"), "");
    EXPECT_EQ(store->All().size(), 3u);
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(SqlitePreferencesTest, WorksInAFolderWhoseNameHasUriCharacters) {
    const fs::path odd = dir / "odd ?#% name";
    fs::create_directories(odd);
    std::string error;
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
            if (!store->SetInt("Counter", i) || !store->SetString("Last", std::to_string(i))) break;
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) break;
        }
        ::_exit(3);
    }
    ::close(pipeFds[1]);
    std::int32_t confirmed = 0;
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
    EXPECT_GE(store->GetInt("Counter"), confirmed);
    EXPECT_GE(std::stoi(store->GetString("Last")), confirmed);
}

// Another process holding the write lock, as a backup tool or a second copy of the game would.
class WriteLockHolder {
  public:
    explicit WriteLockHolder(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLockHolder() { Release(); }
    bool Held() const { return held_; }
    void Release() {
        if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
        sqlite3_close(db_);
        db_ = nullptr;
    }
    std::int64_t Read(const char* key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        const std::int64_t value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

  private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

TEST_F(SqlitePreferencesTest, AWriteThatCannotBeSavedIsKeptToldOnceAndRetried) {
    auto store = Open();
    ASSERT_TRUE(store->SetInt("Cash", 100));
    store->SetRetryInterval(std::chrono::milliseconds(0));
    WriteLockHolder other(file);
    ASSERT_TRUE(other.Held());

    EXPECT_FALSE(store->SetInt("Cash", 999));
    EXPECT_FALSE(store->SetString("LastTime", "now"));
    EXPECT_FALSE(store->SavePending());
    EXPECT_EQ(store->GetInt("Cash"), 999) << "the game must go on with what it wrote";
    EXPECT_EQ(store->GetString("LastTime"), "now");
    EXPECT_EQ(other.Read("Cash"), 100);
    EXPECT_EQ(store->UnsavedCount(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warn), 1) << "the player is told once";
    EXPECT_TRUE(log.Contains("progress is not being saved"));

    other.Release();
    EXPECT_TRUE(store->SavePending());
    EXPECT_EQ(store->UnsavedCount(), 0u);
    EXPECT_TRUE(log.Contains("progress is saved again"));
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("Cash"), 999);
    EXPECT_EQ(reopened->GetString("LastTime"), "now");
}

TEST_F(SqlitePreferencesTest, WhileSavingFailsWritesWaitForTheRetryAndClosingSavesThem) {
    auto store = Open();
    store->SetRetryInterval(std::chrono::hours(1));
    {
        WriteLockHolder other(file);
        ASSERT_TRUE(other.Held());
        EXPECT_FALSE(store->SetInt("CurrentLevel", 2));
    }
    // The lock is gone, but no retry is due: the write is held, not tried on this frame.
    EXPECT_FALSE(store->SetInt("MyCash", 300));
    EXPECT_FALSE(store->SavePending());
    EXPECT_EQ(store->UnsavedCount(), 2u);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("CurrentLevel"), 2);
    EXPECT_EQ(reopened->GetInt("MyCash"), 300);
}

TEST_F(SqlitePreferencesTest, FolderThatCannotExistGivesAClearError) {
    WriteAll(dir / "plain-file", "not a folder");
    std::string error;
    const fs::path impossible = dir / "plain-file" / "prefs.db";
    EXPECT_EQ(SqlitePreferences::Open(impossible, log, &error), nullptr);
    EXPECT_NE(error.find(impossible.string()), std::string::npos) << error;
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(SqlitePreferencesTest, StoredValuesOfTheWrongTypeAreSkippedNotTrusted) {
    Open()->SetInt("Good", 1);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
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
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 58;
    local.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    const fs::path first = DamagedNameFor(dir / "prefs.db", when);
    EXPECT_EQ(first.filename(), "prefs.db.damaged-20240131-235958");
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

void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

void Garbage(const fs::path& file) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
    WriteAll(file, bytes);
    WriteAll(fs::path(file.string() + "-wal"), "stale journal");
}

void HeaderThenGarbage(const fs::path& file) {
    WriteAll(file, std::string("SQLite format 3\0", 16) + std::string(4000, '\x5a'));
}

void CorruptedPages(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA page_size=1024; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
                 "type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    for (int i = 0; i < 400; ++i) {
        const std::string sql = "INSERT INTO prefs VALUES ('Key" + std::to_string(i) +
                                "', 'text', '" + std::string(60, 'v') + "')";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    for (int page = 2; page < 20; page += 3) {
        out.seekp(page * 1024 + 8);
        out << std::string(500, '\xee');
    }
}

void ForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name, amount); INSERT INTO prefs VALUES ('x', 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void Folder(const fs::path& file) {
    fs::create_directories(file / "inside");
}

void Pipe(const fs::path& file) {
    ::mkfifo(file.c_str(), 0644);
}

class DamagedStoreTest : public SqlitePreferencesTest,
                         public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsKeptAsideLoggedOnceAndReplacedByAFreshStore) {
    GetParam().make(file);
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
    EXPECT_NE(lines[0].line.find(copies[0].string()), std::string::npos);
    if (GetParam().keepsBytes) {
        EXPECT_TRUE(ReadAll(copies[0]) == original) << "the kept copy was changed";
    }
    if (fs::exists(file.string() + "-wal") && ReadAll(file.string() + "-wal") == "stale journal") {
        ADD_FAILURE() << "the stale journal was left beside the fresh store";
    }

    store.reset();
    log.Clear();
    EXPECT_EQ(Open()->GetInt("CurrentLevel"), 2);
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(DamagedCopies(dir.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest,
                         ::testing::Values(Damage{"Garbage", Garbage, true},
                                           Damage{"HeaderThenGarbage", HeaderThenGarbage, true},
                                           Damage{"CorruptedPages", CorruptedPages, true},
                                           Damage{"ForeignDatabase", ForeignDatabase, true},
                                           Damage{"Folder", Folder, false},
                                           Damage{"Pipe", Pipe, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferencesTest, StaleJournalOfAMovedStoreTravelsWithIt) {
    Garbage(file);
    ASSERT_NE(Open(), nullptr);
    const std::vector<fs::path> copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadAll(copies[0].string() + "-wal"), "stale journal");
}

// Troubles around a sound store; each must leave prefs.db exactly as it was and name the cause.
struct Trouble {
    const char* name;
    // Makes the trouble around a saved store in folder; a reason when it cannot be made here.
    std::string (*make)(const fs::path& folder);
    void (*clear)(const fs::path& folder);
    bool needsOwnDisk;
};

void PrintTo(const Trouble& c, std::ostream* os) {
    *os << c.name;
}

std::string JournalIsAFolder(const fs::path& folder) {
    fs::create_directories(folder / "prefs.db-wal" / "inside");
    return "";
}

void RemoveJournalFolder(const fs::path& folder) {
    fs::remove_all(folder / "prefs.db-wal");
}

// Fills the small disk the store lives on, so SQLite cannot make its journal or shared memory.
std::string DiskIsFull(const fs::path& folder) {
    std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
    if (filler == nullptr) return "cannot create the filler";
    const std::string block(4096, 'f');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
    return "";
}

void EmptyTheDisk(const fs::path& folder) {
    fs::remove(folder / "filler");
}

std::string DiskIsReadOnly(const fs::path& folder) {
    return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0
               ? ""
               : "cannot remount the small disk read-only";
}

void DiskIsWritable(const fs::path& folder) {
    ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT, "size=1m");
}

std::string StoreIsReadOnly(const fs::path& folder) {
    if (::geteuid() == 0) return "root writes read-only files";
    fs::permissions(folder / "prefs.db", fs::perms::owner_read);
    return "";
}

void StoreIsWritable(const fs::path& folder) {
    fs::permissions(folder / "prefs.db", fs::perms::owner_read | fs::perms::owner_write);
}

std::unique_ptr<WriteLockHolder> holder;

std::string StoreIsLocked(const fs::path& folder) {
    holder = std::make_unique<WriteLockHolder>(folder / "prefs.db");
    return holder->Held() ? "" : "cannot take the write lock";
}

void StoreIsUnlocked(const fs::path&) {
    holder.reset();
}

// A 1 MB disk of its own, so filling it disturbs nothing else; only root may mount one.
class SmallDisk {
  public:
    explicit SmallDisk(const fs::path& where) : where_(where) {
        fs::create_directories(where_);
        mounted_ = ::geteuid() == 0 &&
                   ::mount("tmpfs", where_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

  private:
    fs::path where_;
    bool mounted_ = false;
};

class TroubledStoreTest : public ::testing::TestWithParam<Trouble> {
  protected:
    testing::TempDir dir;
    RecordingLog log;
};

TEST_P(TroubledStoreTest, LeavesTheStoreAsItWasAndNamesTheCause) {
    const fs::path folder = dir / "disk";
    SmallDisk disk(folder);
    if (GetParam().needsOwnDisk && !disk.Mounted())
        GTEST_SKIP() << "a small disk needs root and a tmpfs mount, neither of which is here";
    const fs::path file = folder / "prefs.db";
    {
        std::string error;
        auto store = SqlitePreferences::Open(file, log, &error);
        ASSERT_NE(store, nullptr) << error;
        ASSERT_TRUE(store->SetInt("CurrentLevel", 2));
        ASSERT_TRUE(store->SetInt("MyCash", 300));
    }
    const std::string saved = ReadAll(file);
    if (const std::string reason = GetParam().make(folder); !reason.empty()) GTEST_SKIP() << reason;

    std::string error;
    EXPECT_EQ(SqlitePreferences::Open(file, log, &error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(error.find("damaged"), std::string::npos) << error;
    EXPECT_TRUE(ReadAll(file) == saved) << "the store was changed";
    EXPECT_TRUE(DamagedCopies(folder).empty()) << "the store was moved aside";

    GetParam().clear(folder);
    auto store = SqlitePreferences::Open(file, log, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("CurrentLevel"), 2);
    EXPECT_EQ(store->GetInt("MyCash"), 300);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TroubledStoreTest,
    ::testing::Values(Trouble{"JournalIsAFolder", JournalIsAFolder, RemoveJournalFolder, false},
                      Trouble{"DiskIsFull", DiskIsFull, EmptyTheDisk, true},
                      Trouble{"DiskIsReadOnly", DiskIsReadOnly, DiskIsWritable, true},
                      Trouble{"StoreIsReadOnly", StoreIsReadOnly, StoreIsWritable, false},
                      Trouble{"StoreIsLocked", StoreIsLocked, StoreIsUnlocked, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
