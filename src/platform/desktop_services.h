// Builds the registry of desktop services the game runs with.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/sdk_time.h"
#include "platform/services.h"

namespace platform {

// Every member has an initializer so designated initializers may leave any of them out.
struct DesktopOptions {
    std::filesystem::path dataDir{};  // empty: DefaultDataDir()
    std::optional<TimePoint> fixedNow{};
    std::optional<std::uint64_t> seed{};
    LogLevel logLevel = LogLevel::Info;
    std::optional<std::filesystem::path> settingsFile{};
    std::filesystem::path binaryDir{};  // where a settings.json beside the binary is looked for
    std::shared_ptr<const SdkTime> sdkTime{};  // what the SDKs' timers count; empty: real time
};

// Null with a one-line *error when the data folder cannot be created or written, the settings
// file is bad, or the preferences store cannot be opened.
std::unique_ptr<Services> MakeDesktopServices(const DesktopOptions& options, std::string* error);

}  // namespace platform
