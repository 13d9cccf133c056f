// Wall clock and the culture's general date-and-time text (short date, a space, long time).
#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using TimePoint = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
    // Formats in the local time zone with the current culture's patterns.
    virtual std::string FormatGeneral(TimePoint t) const = 0;
    // Parses text written by FormatGeneral in the same culture; empty when it cannot.
    virtual std::optional<TimePoint> ParseGeneral(std::string_view text) const = 0;
};

}  // namespace platform
