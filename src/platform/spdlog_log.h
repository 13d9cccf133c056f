// The desktop debug log: spdlog to stderr and, when a file is given, to a small rotating file.
#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/log.h"

namespace spdlog {
class logger;
}

namespace platform {

class SpdlogLog final : public Log {
  public:
    // A file that cannot be opened is reported on stderr; logging then goes to stderr only.
    explicit SpdlogLog(LogLevel level = LogLevel::Info, const std::filesystem::path& file = {});
    ~SpdlogLog() override;

    void Write(LogLevel level, std::string_view line) override;
    void SetLevel(LogLevel level) override;
    LogLevel Level() const { return level_; }
    bool WritesFile() const { return writesFile_; }

  private:
    std::shared_ptr<spdlog::logger> logger_;
    std::atomic<LogLevel> level_;
    bool writesFile_ = false;
};

// "trace", "debug", "info", "warn", "error" or "off"; empty for anything else.
std::optional<LogLevel> ParseLogLevel(std::string_view name);
std::string_view LogLevelName(LogLevel level);

}  // namespace platform
