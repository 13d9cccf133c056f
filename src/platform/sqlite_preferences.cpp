// SQLite-backed preferences. Schema: prefs(key TEXT PRIMARY KEY, type 'int'|'text', value).
// WAL with synchronous=NORMAL makes every committed write survive the process being killed.
#include "platform/sqlite_preferences.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// "value" has no declared type on purpose: SQLite then keeps ints as ints and texts as texts.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'text')),"
    " value NOT NULL) WITHOUT ROWID";
// A conflict replaces the type along with the value, so a key can change from int to text without
// breaking the pairing that LoadRow checks.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
// Opening may wait a while for another process; a write during play must not hold the frame.
constexpr int kOpenBusyMilliseconds = 1000;
constexpr int kPlayBusyMilliseconds = 4;

std::string Describe(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    // The connection's own message is more exact, but it describes the latest call on it. It is
    // used only while that call's code is still the one asked about; otherwise the general text
    // for the code stands.
    if (db != nullptr && sqlite3_errcode(db) == code) {
        text = sqlite3_errmsg(db);
    }
    return text;
}

// Only codes that mean the file's own bytes are bad: a full disk, an I/O, permission or lock
// error says nothing about the file, and moving it aside would throw the player's progress away.
bool MeansDamaged(int code) {
    // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string TimeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.native() + suffix);
}

// Moves the file and its -wal/-shm companions aside together, so the kept copy stays readable.
bool MoveAside(const fs::path& file, fs::path* aside, std::string* problem) {
    *aside = DamagedNameFor(file, std::chrono::system_clock::now());
    std::error_code ec;
    // The main file goes first: if this rename fails, nothing has moved and Open stops with the
    // files where they were.
    fs::rename(file, *aside, ec);
    if (ec) {
        *problem = "cannot move '" + file.string() + "' aside: " + ec.message();
        return false;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        // SQLite finds a log by the database's full name plus the suffix, so the companions take
        // the new name of the main file as their stem.
        const fs::path from = WithSuffix(file, companion);
        if (fs::exists(from, ec)) {
            fs::rename(from, WithSuffix(*aside, companion), ec);
        }
    }
    return true;
}

// The view points into SQLite's memory and ends with the next step, reset or finalize of the
// statement, so callers compare or copy it before that. NULL gives an empty view. The length comes
// from SQLite, so text with a zero byte inside is not cut.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// The path as the path part of an SQLite file: URI.
std::string UriPath(const fs::path& file) {
    std::string escaped;
    for (const char c : file.string()) {
        // In a URI '?' would begin the parameters, '#' the fragment and '%' an escape. A '?' is
        // 0x3F, so its two halves index '3' and 'F' and it becomes %3F.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            escaped += '%';
            escaped += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            escaped += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// A sound database whose prefs table is not ours is as unusable as a broken one.
int CheckOurTable(sqlite3* db, std::string* problem) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(
        db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", -1, &statement,
        nullptr);
    // A row means the table exists, DONE means it does not; any other code is an error and is
    // returned as it is.
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (code == SQLITE_DONE) return SQLITE_OK;  // no table yet: it will be created
    if (code != SQLITE_ROW) {
        *problem = Describe(db, code);
        return code;
    }
    // Preparing is enough: it fails if a column is missing, so the statement is never stepped.
    code = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs LIMIT 0", -1, &statement,
                              nullptr);
    sqlite3_finalize(statement);
    if (code != SQLITE_OK) {
        *problem = "not a preferences store: " + Describe(db, code);
        // Reported as NOTADB because Probe turns that code into Damaged, which makes Open move the
        // foreign database aside instead of writing into it.
        return SQLITE_NOTADB;
    }
    return SQLITE_OK;
}

// Checks an existing file without changing it (read-only, so SQLite neither converts its journal
// nor deletes a -wal it cannot use): a damaged file is then kept exactly as it was found.
int ProbeExisting(const fs::path& file, std::string* problem) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + UriPath(file) + "?mode=ro";
    int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // quick_check answers a sound file with the single row "ok" and a bad one with
        // descriptions of the damage, of which the first is used. A bad file therefore still steps
        // to SQLITE_ROW, and the text decides.
        code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    }
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    // Copied into a string because finalize below ends the memory behind the view.
    const std::string verdict = code == SQLITE_ROW ? std::string(ColumnText(statement, 0)) : "";
    sqlite3_finalize(statement);
    if (code != SQLITE_ROW) {
        *problem = Describe(db, code);
    } else if (verdict != "ok") {
        *problem = "integrity check failed: " + verdict;
        code = SQLITE_CORRUPT;
    } else {
        code = CheckOurTable(db, problem);
    }
    // SQLite can hand back a connection even when opening fails, so it is closed on this shared
    // path; closing null does nothing.
    sqlite3_close_v2(db);
    return code;
}

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

// SQLite would block on a pipe and fail on a folder named like its journal; either is named.
bool CompanionsAreFiles(const fs::path& file, std::string* problem) {
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path path = WithSuffix(file, companion);
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        // A missing companion is normal and passes: SQLite creates them when it needs them.
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            *problem = "'" + path.string() + "' is not a regular file";
            return false;
        }
    }
    return true;
}

}  // namespace

fs::path DamagedNameFor(const fs::path& file, std::chrono::system_clock::time_point when) {
    const fs::path base = WithSuffix(file, ".damaged-" + TimeStamp(when));
    fs::path candidate = base;
    std::error_code ec;
    // A leftover "-wal" also counts as taken; otherwise a kept database could end up beside a log
    // from a different one.
    for (int n = 2; fs::exists(candidate, ec) || fs::exists(WithSuffix(candidate, "-wal"), ec);
         ++n) {
        candidate = WithSuffix(base, "-" + std::to_string(n));
    }
    return candidate;
}

// Runs the companion check, Probe and Connect in that order. Damage found by either of the last
// two leads to one move aside and one more Connect; if that fails too, for whatever reason, the
// caller gets null, so there is no endless cycle of replacing files.
std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const fs::path& file, Log& log,
                                                           std::string* error) {
    // The constructor is private, which rules out make_unique. Until Connect succeeds the object
    // has no database, and it is not handed out before then.
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(file, log));
    std::string problem;
    if (!CompanionsAreFiles(file, &problem)) {
        SetError(error, "cannot open preferences store '" + file.string() + "': " + problem);
        return nullptr;
    }
    ConnectResult result = store->Probe(&problem);
    if (result == ConnectResult::Ok) result = store->Connect(&problem);
    if (result == ConnectResult::Damaged) {
        // No connection may hold the file while it is renamed. A failed Connect has already closed
        // its own, and repeating the call is harmless.
        store->Disconnect();
        fs::path aside;
        std::string moveProblem;
        if (!MoveAside(file, &aside, &moveProblem)) {
            SetError(error, "preferences store '" + file.string() + "' is damaged (" + problem +
                                ") and " + moveProblem);
            return nullptr;
        }
        log.Write(LogLevel::Warn, "preferences store '" + file.string() + "' was damaged (" +
                                      problem + "); kept it as '" + aside.string() +
                                      "' and started a fresh store");
        // The old name is free now, so this creates an empty store.
        result = store->Connect(&problem);
    }
    if (result != ConnectResult::Ok) {
        SetError(error, "cannot open preferences store '" + file.string() + "': " + problem);
        return nullptr;
    }
    return store;
}

SqlitePreferences::SqlitePreferences(fs::path file, Log& log) : file_(std::move(file)), log_(log) {}

SqlitePreferences::~SqlitePreferences() {
    // One last try, waiting as long as an open would: the game is closing, no frame is held.
    if (!unsaved_.empty() && db_ != nullptr) {
        sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
        // The retry interval is not consulted here, since there is no later chance to save. A
        // failure can still be logged, so the Log must outlive the store.
        NoteSaveResult(SaveUnsaved());
    }
    Disconnect();
}

SqlitePreferences::ConnectResult SqlitePreferences::Probe(std::string* problem) {
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    // A missing file is no problem: Connect creates it.
    if (!fs::exists(status)) return ConnectResult::Ok;
    // A folder or a pipe where the store should be is no store; opening a pipe would block.
    if (!fs::is_regular_file(status)) {
        *problem = "not a regular file";
        return ConnectResult::Damaged;
    }
    const int code = ProbeExisting(file_, problem) & 0xff;
    // Only a definite verdict counts here; anything else is judged by the read-write open.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? ConnectResult::Damaged
                                                           : ConnectResult::Ok;
}

// Opens the file and runs the setup steps in order, each only if the one before gave SQLITE_OK. On
// Ok the connection stays open with the cache filled; on any other result it is closed again and
// *problem holds the cause.
SqlitePreferences::ConnectResult SqlitePreferences::Connect(std::string* problem) {
    // NOMUTEX leaves out SQLite's locking around the connection, which relies on the store being
    // used from one thread at a time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
        code = ConfigureJournal(problem);
    } else {
        *problem = Describe(db_, code);
    }
    if (code == SQLITE_OK) code = PrepareSchema(problem);
    if (code == SQLITE_OK) code = LoadCache(problem);
    if (code == SQLITE_OK) code = CheckWritable(problem);
    if (code == SQLITE_OK) {
        // The long wait covers the whole setup; from here on a locked file may hold a write only
        // briefly.
        sqlite3_busy_timeout(db_, kPlayBusyMilliseconds);
        return ConnectResult::Ok;
    }
    Disconnect();
    return MeansDamaged(code) ? ConnectResult::Damaged : ConnectResult::Failed;
}

// Call this before anything else touches db_, because Describe reads the message of the
// connection's latest call. Returning the code lets a step describe and return a failure in one
// statement.
int SqlitePreferences::Fail(int code, std::string* problem) {
    *problem = Describe(db_, code);
    return code;
}

int SqlitePreferences::ConfigureJournal(std::string* problem) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    const bool wal = code == SQLITE_ROW && ColumnText(statement, 0) == "wal";
    sqlite3_finalize(statement);
    if (code != SQLITE_ROW) return Fail(code, problem);
    if (!wal) {
        log_.Write(LogLevel::Warn, "preferences store: this file system refuses WAL mode");
    }
    code = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? SQLITE_OK : Fail(code, problem);
}

int SqlitePreferences::PrepareSchema(std::string* problem) {
    int code = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        // The table must exist first, or preparing the upsert fails. The PERSISTENT flag tells
        // SQLite that the statement will be kept for a long time.
        code = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    }
    return code == SQLITE_OK ? SQLITE_OK : Fail(code, problem);
}

int SqlitePreferences::LoadCache(std::string* problem) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, kSelectAll, -1, &statement, nullptr);
    cache_.clear();
    // The step's code replaces the OK from prepare, and the body sets it back so that the next
    // step runs. The loop thus ends with DONE after the last row or with the error that stopped
    // it; a failed prepare skips it altogether.
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        LoadRow(statement);
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : Fail(code, problem);
}

int SqlitePreferences::CheckWritable(std::string* problem) {
    // SQLite quietly opens a file it may not write read-only; every write would then fail.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        *problem = "the file is read-only";
        return SQLITE_READONLY;
    }
    // IMMEDIATE asks for the write lock at once, whereas a plain BEGIN would wait for the first
    // write and prove nothing here.
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(code, problem);
    code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return SQLITE_OK;
    // Described before the rollback, which would replace the connection's message; the code
    // returned is still that of the COMMIT.
    Fail(code, problem);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}

void SqlitePreferences::LoadRow(sqlite3_stmt* row) {
    const std::string key(ColumnText(row, 0));
    const std::string_view type = ColumnText(row, 1);
    // Read before column_int64, because the reported type is undefined once SQLite has converted a
    // value.
    const int storage = sqlite3_column_type(row, 2);
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    // The range test rejects integers that the cast would change: 3000000000 is a valid SQLite
    // integer but lies above 2147483647, so the key is ignored. An ignored row stays in the file
    // until its key is written again.
    if (type == "int" && storage == SQLITE_INTEGER &&
        number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
        cache_.emplace(key, static_cast<std::int32_t>(number));
    } else if (type == "text" && storage == SQLITE_TEXT) {
        cache_.emplace(key, std::string(ColumnText(row, 2)));
    } else {
        log_.Write(LogLevel::Warn, "preferences store: ignoring key '" + key +
                                       "' whose stored value does not match its type");
    }
}

void SqlitePreferences::Disconnect() {
    // The statement goes first, since close_v2 keeps a connection alive while statements on it
    // remain. Both calls accept null and both pointers are cleared, so this can run repeatedly.
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePreferences::SetBusyTimeout(std::chrono::milliseconds timeout) {
    // Zero or less turns waiting off. The destructor sets its own timeout for the last save.
    sqlite3_busy_timeout(db_, static_cast<int>(timeout.count()));
}

int SqlitePreferences::Upsert(std::string_view key, const PrefValue& value) {
    // A default string_view has no data; SQLite would read that as NULL rather than "".
    const char* keyText = key.data() != nullptr ? key.data() : "";
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so key and value must stay
    // unchanged until the bindings are cleared below.
    sqlite3_bind_text(upsert_, 1, keyText, static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        // The type word follows the kind of value held, as the table's CHECK and LoadRow both
        // expect.
        sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 3, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, "text", 4, SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int code = sqlite3_step(upsert_);
    // Resetting makes the statement ready for the next row, and clearing drops the pointers into
    // the caller's memory. The result was taken from step beforehand.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Saves everything waiting or nothing. The map is emptied only after COMMIT succeeds, so a failure
// at any row keeps all the values for the next try.
int SqlitePreferences::SaveUnsaved() {
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = unsaved_.begin(); code == SQLITE_OK && it != unsaved_.end(); ++it) {
        code = Upsert(it->first, it->second);
    }
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        // Leaves no transaction open, or the next BEGIN would fail. If BEGIN itself failed there
        // is nothing to roll back, and the error from this call is ignored.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return code;
    }
    unsaved_.clear();
    return SQLITE_OK;
}

bool SqlitePreferences::RetryDue() const {
    // With the default 1000 ms, a failure at 5.0 s blocks a try at 5.4 s and allows one at 6.0 s.
    // The steady clock keeps changes to the system time out of this.
    return std::chrono::steady_clock::now() - lastFailure_ >= retryInterval_;
}

void SqlitePreferences::NoteSaveResult(int code) {
    if (code == SQLITE_OK) {
        if (toldNotSaving_)
            log_.Write(LogLevel::Info, "preferences store: progress is saved again");
        toldNotSaving_ = false;
        return;
    }
    // Set before the early return, so every failed try restarts the interval, including those that
    // log nothing.
    lastFailure_ = std::chrono::steady_clock::now();
    if (toldNotSaving_) return;
    // Stays set until a save succeeds, which gives one warning and one recovery message per outage
    // however many tries fail.
    toldNotSaving_ = true;
    log_.Write(LogLevel::Warn, "preferences store: progress is not being saved (" +
                                   Describe(db_, code) + "); it is kept and saving is retried");
}

// Updates the cache first, so reads see the new value whether or not saving works. False means the
// value is not in the file yet, not that it was lost.
bool SqlitePreferences::Write(std::string_view key, const PrefValue& value) {
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second = value;
    } else {
        cache_.emplace(std::string(key), value);
    }
    // Must be read before the insert below, after which the map is never empty. Entries already
    // waiting mean that the last save failed, so lastFailure_ has been set.
    const bool failing = !unsaved_.empty();
    // A key written several times while saving fails keeps one entry with its newest value, so the
    // backlog grows with the number of keys and not of writes.
    unsaved_.insert_or_assign(std::string(key), value);
    // While saving fails, new writes wait for the next retry instead of each holding the frame.
    if (failing && !RetryDue()) return false;
    const int code = SaveUnsaved();
    NoteSaveResult(code);
    return code == SQLITE_OK;
}

bool SqlitePreferences::SavePending() {
    if (unsaved_.empty()) return true;
    // False covers both a try that is not due yet and one that failed; in either case the values
    // remain waiting.
    if (!RetryDue()) return false;
    const int code = SaveUnsaved();
    NoteSaveResult(code);
    return code == SQLITE_OK;
}

std::int32_t SqlitePreferences::GetInt(std::string_view key) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return 0;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    // A missing key and a key holding text both read as 0; HasKey tells a missing key from a
    // stored 0.
    return number != nullptr ? *number : 0;
}

std::string SqlitePreferences::GetString(std::string_view key) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return {};
    const auto* text = std::get_if<std::string>(&it->second);
    // An int is not converted to text: asking for it as a string gives an empty one.
    return text != nullptr ? *text : std::string();
}

bool SqlitePreferences::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, PrefValue(value));
}

bool SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    return Write(key, PrefValue(std::string(value)));
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    // Answers from memory, so a key still waiting to be saved counts as present.
    return cache_.contains(key);
}

std::vector<PrefEntry> SqlitePreferences::All() const {
    std::vector<PrefEntry> entries;
    entries.reserve(cache_.size());
    // The map is sorted, so entries come out in key order, and they are copies that later writes
    // do not change.
    for (const auto& [key, value] : cache_) {
        entries.push_back({key, value});
    }
    return entries;
}

}  // namespace platform
