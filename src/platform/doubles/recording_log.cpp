// Log double.
#include "platform/doubles/recording_log.h"

#include <algorithm>

namespace platform {

// Keeps written lines in memory, in the order they arrive, for a test to query later. One mutex
// guards both the records and the level, and each method takes it. The level is only stored for
// Level to report; Write never consults it.
void RecordingLog::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    records_.push_back({level, std::string(line)});
}

void RecordingLog::SetLevel(LogLevel level) {
    std::lock_guard lock(mutex_);
    level_ = level;
}

// Returns a copy made under the lock, so the caller's list is unaffected by later Write or Clear
// calls.
std::vector<LogRecord> RecordingLog::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

bool RecordingLog::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(records_.begin(), records_.end(),
                       [&](const LogRecord& r) { return r.line.find(text) != std::string::npos; });
}

int RecordingLog::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const LogRecord& r) { return r.level == level; }));
}

LogLevel RecordingLog::Level() const {
    std::lock_guard lock(mutex_);
    return level_;
}

void RecordingLog::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

}  // namespace platform
