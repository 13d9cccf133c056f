// The process-wide service registry and the short forms the game uses.
#include "platform/services.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// Atomic because the ad SDK's thread may log while the app installs or tears down.
std::atomic<Services*> installed{nullptr};

[[noreturn]] void Die(const char* what) {
    std::fprintf(stderr, "loomique: %s\n", what);
    std::abort();
}

// Before a registry exists (or after it is gone) log lines still reach stderr.
void Emit(LogLevel level, std::string_view line) {
    Services* services = installed.load();
    if (services != nullptr && services->log) {
        services->log->Write(level, line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

Services& Services::Get() {
    Services* services = installed.load();
    if (services == nullptr) Die("no platform services are installed");
    return *services;
}

bool Services::Installed() {
    return installed.load() != nullptr;
}

void Services::Install(Services* services) {
    installed.store(services);
}

Preferences& Prefs() {
    Services& services = Services::Get();
    if (!services.prefs) Die("the installed services have no preferences store");
    return *services.prefs;
}

Log& Logger() {
    Services& services = Services::Get();
    if (!services.log) Die("the installed services have no log");
    return *services.log;
}

void LogDebug(std::string_view line) {
    Emit(LogLevel::Debug, line);
}
void LogInfo(std::string_view line) {
    Emit(LogLevel::Info, line);
}
void LogWarn(std::string_view line) {
    Emit(LogLevel::Warn, line);
}
void LogError(std::string_view line) {
    Emit(LogLevel::Error, line);
}

}  // namespace platform
