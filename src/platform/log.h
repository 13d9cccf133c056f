// The platform's debug log.
#pragma once
#include <string_view>

namespace platform {

// Severities run from most to least detailed, and each line handed to a log carries one.
enum class LogLevel { Trace, Debug, Info, Warn, Error, Off };

class Log {
public:
    virtual ~Log() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
    virtual void SetLevel(LogLevel level) = 0;
};

}  // namespace platform
