// Test double: keeps every line written, whatever the level, safe to write from any thread.
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace platform {

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string line;
};

class RecordingLog final : public Log {
  public:
    void Write(LogLevel level, std::string_view line) override;
    void SetLevel(LogLevel level) override;

    std::vector<LogRecord> Records() const;
    // Any line containing the text.
    bool Contains(std::string_view text) const;
    // Lines at exactly this level.
    int Count(LogLevel level) const;
    LogLevel Level() const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
    LogLevel level_ = LogLevel::Trace;
};

}  // namespace platform
