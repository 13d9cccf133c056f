// Link opening through posix_spawnp with a detached waiter, so no child is left as a zombie and
// the frame loop never waits.
#include "platform/spawn_link_opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

// Starts an outside program with a web link as its argument and reports whether the start worked,
// not whether a page opened. Open checks the link, builds the argument list and the child's signal
// setup, spawns the child and passes its process id to a background thread that collects its exit.
// The count of running children is a shared atomic, so that thread can lower it even after the
// opener is gone.
extern char** environ;

namespace platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Lowers the text alone, so the prefix must already be in lower case. The unsigned cast
        // keeps bytes above 0x7f valid for tolower.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool HasNoBlanksOrControls(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 links are accepted. A zero byte is refused, as it
        // would cut the C string in argv short.
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

// The child starts with default signal handling even if the game ignores SIGPIPE.
void PrepareAttributes(posix_spawnattr_t* attributes) {
    posix_spawnattr_init(attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(attributes, &none);
    // Without these flags posix_spawnp ignores both signal sets. The empty mask keeps the child
    // from inheriting signals blocked in the calling thread.
    posix_spawnattr_setflags(attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

}  // namespace

bool IsWebLink(std::string_view url) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    return url.size() > hostStart && url[hostStart] != '/' && HasNoBlanksOrControls(url);
}

std::vector<std::string> LinkOpenerArgv(std::string_view program, std::string_view url) {
    return {std::string(program), std::string(url)};
}

SpawnLinkOpener::SpawnLinkOpener(Log& log, std::string program)
    : log_(log), program_(std::move(program)), running_(std::make_shared<std::atomic<int>>(0)) {}

// A detached thread waits for the handler, so it never lingers as a zombie.
void SpawnLinkOpener::StartWaiter(pid_t child) {
    // Counted before the thread starts, so its decrement can't come first; the catch below undoes
    // this.
    ++*running_;
    try {
        std::thread([child, running = running_] {
            int status = 0;
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            --*running;
        }).detach();
    } catch (const std::system_error&) {
        --*running_;
        log_.Write(LogLevel::Warn, "link opener: cannot wait for the handler; it stays a zombie");
    }
}

bool SpawnLinkOpener::Open(std::string_view url) {
    // The link itself is never logged: links are settings.
    if (!IsWebLink(url)) {
        log_.Write(LogLevel::Warn, "link opener: refused a link that is not an http(s) link");
        return false;
    }
    std::vector<std::string> args = LinkOpenerArgv(program_, url);
    std::vector<char*> argv;
    // These pointers refer into args, which must stay alive and unchanged until the spawn returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    PrepareAttributes(&attributes);
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so strerror gets that value and not errno.
    const int failure =
        posix_spawnp(&child, program_.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0) {
        log_.Write(LogLevel::Warn,
                   "link opener: cannot start " + program_ + ": " + std::strerror(failure));
        return false;
    }
    StartWaiter(child);
    log_.Write(LogLevel::Debug, "link opener: handed a link to " + program_);
    return true;
}

}  // namespace platform
