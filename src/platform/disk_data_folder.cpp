// Data-folder files through POSIX calls, so every step of an atomic replace can be checked.
#include "platform/disk_data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/file_names.h"
#include "platform/services.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// One write may take only part of the data: if 60 of 100 bytes go out, the next pass sends the
// remaining 40. A signal causes a retry, and a result of 0 counts as failure so the loop cannot
// spin.
bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes, flushes to the disk and closes; any failed step fails the whole.
bool WriteDurably(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // O_EXCL fails if the name already exists, so an existing file is never overwritten in place.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before Write renames the file; otherwise a power cut could
    // leave the final name on incomplete contents.
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Closed even after a failed write, so the descriptor does not leak.
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    // Failures go unreported: by now the new file already stands under its final name.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Creates and removes a real file, which also catches a read-only mount that permission bits would
// not show. It runs before the folder is locked, so the process id keeps two launches from
// colliding on the name.
bool ProbeWritable(const fs::path& root, std::string* problem) {
    const fs::path probe = root / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *problem = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Callers may pass null when they do not want the reason.
void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
}

// Opens only a regular file. O_NONBLOCK keeps a pipe from holding open() for ever; the check
// after it keeps anything but a plain file from being read or written. -1 otherwise, and
// *special tells whether something other than a plain file stood there.
int OpenRegular(const fs::path& path, int flags, bool* special) {
    *special = false;
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        *special = errno == ENXIO || errno == EISDIR;  // a pipe with no reader, a folder
        return -1;
    }
    struct stat info {};
    // Checks the open descriptor rather than the path, so the file examined is the very one
    // returned.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
    *special = true;
    ::close(fd);
    return -1;
}

// Holds the folder itself locked: the kernel drops the lock with the process, however it ends, so
// a killed game never blocks the next launch. -1 with *problem set when it cannot be had.
int LockFolder(const fs::path& root, std::string* problem) {
    // On success the descriptor stays open and belongs to the caller, since closing it gives up
    // the lock.
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *problem = std::string("cannot open it: ") + std::strerror(errno);
        return -1;
    }
    // LOCK_NB makes a second launch fail at once instead of waiting for the first game to quit.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    *problem = errno == EWOULDBLOCK ? "it is in use by another Loomique"
                                    : std::string("cannot lock it: ") + std::strerror(errno);
    ::close(fd);
    return -1;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Removes what writes cut short by a kill left behind; only called with the folder locked, so
// no other game can be writing them.
void RemoveUnfinishedWrites(const fs::path& root) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file follows links, so the symlink test is needed to leave links alone.
        // Errors only cause an entry to be passed over; this cleanup never stops a launch.
        if (IsUnfinishedWriteName(name) && entry.is_regular_file(ec) && !entry.is_symlink(ec) &&
            fs::remove(entry.path(), ec)) {
            ++removed;
        }
    }
    if (removed > 0)
        LogInfo("data folder: removed " + std::to_string(removed) + " unfinished write(s)");
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

// The order matters: the folder must exist before it can be probed and locked, and leftovers may
// be removed only under the lock. Any failure returns null with the reason in *error.
std::unique_ptr<DiskDataFolder> DiskDataFolder::Open(const fs::path& root, std::string* error) {
    if (root.empty()) {
        SetError(error, "no data folder given");
        return nullptr;
    }
    std::error_code ec;
    // Fixes the root now, so a later change of working directory does not move it.
    const fs::path absolute = fs::absolute(root, ec);
    if (fs::exists(absolute, ec) && !fs::is_directory(absolute, ec)) {
        SetError(error, "data folder '" + root.string() + "' is not a folder");
        return nullptr;
    }
    if (!ec) fs::create_directories(absolute, ec);
    if (ec || !fs::is_directory(absolute, ec)) {
        SetError(error, "cannot create data folder '" + root.string() + "': " + ec.message());
        return nullptr;
    }
    std::string problem;
    if (!ProbeWritable(absolute, &problem)) {
        SetError(error, "data folder '" + root.string() + "' is not writable: " + problem);
        return nullptr;
    }
    const int lock = LockFolder(absolute, &problem);
    if (lock < 0) {
        SetError(error, "data folder '" + root.string() + "': " + problem);
        return nullptr;
    }
    RemoveUnfinishedWrites(absolute);
    // The new object takes over the lock descriptor and keeps it until its destructor.
    return std::unique_ptr<DiskDataFolder>(new DiskDataFolder(absolute, lock));
}

// Closing the descriptor releases the folder for another game.
DiskDataFolder::~DiskDataFolder() {
    ::close(lock_);
}

bool DiskDataFolder::Exists(std::string_view name) const {
    std::error_code ec;
    // The name is checked first, so a refused one never reaches the disk.
    return IsPlainFileName(name) && fs::is_regular_file(root_ / name, ec);
}

std::optional<std::vector<std::uint8_t>> DiskDataFolder::Read(std::string_view name,
                                                              std::size_t maxBytes) const {
    if (!IsPlainFileName(name)) return std::nullopt;
    bool special = false;
    const int fd = OpenRegular(root_ / name, O_RDONLY, &special);
    if (fd < 0) {
        if (special)
            LogWarn("data folder: '" + std::string(name) + "' is not a plain file; skipped");
        return std::nullopt;
    }
    struct stat info {};
    // The limit is inclusive: a file of exactly maxBytes is still read.
    if (::fstat(fd, &info) != 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        LogWarn("data folder: '" + std::string(name) + "' is larger than any such file; skipped");
        ::close(fd);
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes;
    // An empty file therefore gives an empty vector, which callers can tell from the nullopt of a
    // missing one.
    bytes.emplace();
    std::uint8_t buffer[64 * 1024];
    ssize_t got = 0;
    // Ends on 0, the end of the file, or on a real error; an interrupted read is tried again.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) bytes->insert(bytes->end(), buffer, buffer + got);
    }
    // A read that fails midway drops what it has gathered rather than return part of a file.
    if (got < 0) bytes.reset();
    ::close(fd);
    return bytes;
}

bool DiskDataFolder::Write(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    if (!IsPlainFileName(name)) return false;
    const fs::path temp = TempPathFor(name);
    // The rename runs only after a durable write and replaces the target in one step, so on
    // failure the old file is untouched and only the temporary one needs removing.
    const bool ok =
        WriteDurably(temp, bytes) && ::rename(temp.c_str(), (root_ / name).c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(root_);
    return true;
}

bool DiskDataFolder::AppendLine(std::string_view name, std::string_view line) {
    // A line break inside the text would turn one entry into two, so it is refused.
    if (!IsPlainFileName(name) || line.find('\n') != std::string_view::npos) return false;
    bool special = false;
    const int fd = OpenRegular(root_ / name, O_WRONLY | O_APPEND | O_CREAT, &special);
    if (fd < 0) return false;
    std::string whole(line);
    whole += '\n';
    // One write call, so lines from several writers never interleave.
    const ssize_t written = ::write(fd, whole.data(), whole.size());
    const bool closed = ::close(fd) == 0;
    // A short write is reported as failure and not continued, because a second call could land
    // after another writer's line.
    return written == static_cast<ssize_t>(whole.size()) && closed;
}

// The process id and the counter make a fresh name for each write. IsUnfinishedWriteName
// recognises this same pattern, so the two must change together or leftovers stay behind.
fs::path DiskDataFolder::TempPathFor(std::string_view name) {
    return root_ / (std::string(name) + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
                    std::to_string(nextTemp_++));
}

// After the last mark it wants digits, a dash, digits: "4242-7" passes, while "4242", "4242-" and
// "4242-7-1" do not. A mark at position 0 is refused, since no file name stands before it.
bool IsUnfinishedWriteName(std::string_view file) {
    const std::size_t mark = file.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view numbers = file.substr(mark + kTempMark.size());
    const std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && AllDigits(numbers.substr(0, dash)) &&
           AllDigits(numbers.substr(dash + 1));
}

fs::path DefaultDataDir() {
    const std::string dataHome = EnvOrEmpty("XDG_DATA_HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (!dataHome.empty() && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "loomique";
    }
    return HomeFolder() / ".local" / "share" / "loomique";
}

// Tries HOME, then the user's entry in the password database, and finally the working directory,
// so the result is never an empty path.
fs::path HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (home.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr) home = entry->pw_dir;
    }
    return home.empty() ? fs::path(".") : fs::path(home);
}

}  // namespace platform
