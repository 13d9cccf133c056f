// The desktop preferences store: one SQLite file in WAL mode with one transaction per write, and
// an in-memory copy loaded at open that answers every read. Used from one thread (the frame loop).
// A write that cannot be saved (disk full, file locked by another process) never holds the frame
// for more than a few milliseconds: the value stays in memory, the player is told once that
// progress is not being saved, and the waiting writes are retried together.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePreferences final : public Preferences {
  public:
    // Opens or creates the store. A damaged file (not a database, damaged pages, not a regular
    // file) is moved aside (kept, with the time in its name), logged once and replaced by a fresh
    // store. Any other failure (a full disk, an I/O, permission or lock error) leaves the file as
    // it was: null, with *error naming the cause.
    static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& file, Log& log,
                                                   std::string* error);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    std::int32_t GetInt(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    bool SetInt(std::string_view key, std::int32_t value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    std::vector<PrefEntry> All() const override;
    bool SavePending() override;

    const std::filesystem::path& File() const { return file_; }
    // How long a write waits for another process holding the file; a few milliseconds by default.
    void SetBusyTimeout(std::chrono::milliseconds timeout);
    // How long after a failed save the waiting writes are tried again; one second by default.
    void SetRetryInterval(std::chrono::milliseconds interval) { retryInterval_ = interval; }
    // Writes held in memory that the file does not have yet.
    std::size_t UnsavedCount() const { return unsaved_.size(); }

  private:
    enum class ConnectResult { Ok, Damaged, Failed };

    SqlitePreferences(std::filesystem::path file, Log& log);
    // Checks an existing file without changing it.
    ConnectResult Probe(std::string* problem);
    ConnectResult Connect(std::string* problem);
    // Each step returns an SQLite result code and describes a failure in *problem.
    int Fail(int code, std::string* problem);
    int ConfigureJournal(std::string* problem);
    int PrepareSchema(std::string* problem);
    int LoadCache(std::string* problem);
    // Takes and gives back the write lock, so a file that cannot be written fails at open.
    int CheckWritable(std::string* problem);
    void LoadRow(sqlite3_stmt* row);
    void Disconnect();
    bool Write(std::string_view key, const PrefValue& value);
    int Upsert(std::string_view key, const PrefValue& value);
    // All unsaved writes in one transaction; SQLite's result code.
    int SaveUnsaved();
    bool RetryDue() const;
    void NoteSaveResult(int code);

    std::filesystem::path file_;
    Log& log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;  // kept prepared: a write is bind, step, reset
    std::map<std::string, PrefValue, std::less<>> cache_;
    std::map<std::string, PrefValue, std::less<>> unsaved_;  // in cache_, not yet in the file
    std::chrono::milliseconds retryInterval_{1000};
    std::chrono::steady_clock::time_point lastFailure_{};
    bool toldNotSaving_ = false;
};

// "prefs.db" -> "prefs.db.damaged-20240131-235959" (plus "-2", "-3"... when taken).
std::filesystem::path DamagedNameFor(const std::filesystem::path& file,
                                     std::chrono::system_clock::time_point when);

}  // namespace platform
