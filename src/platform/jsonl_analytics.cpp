// Analytics events as JSON lines.
#include "platform/jsonl_analytics.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// Whole numbers stay integers ("value":1) and fractions keep the float's own shortest digits
// (0.1f is written 0.1, not 0.10000000149011612).
json NumberValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    if (std::trunc(value) == value && std::fabs(value) < 9e15f) {
        return static_cast<std::int64_t>(value);
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    double widened = value;
    std::from_chars(digits, end, widened);
    return widened;
}

// Text that is not valid UTF-8 is written with replacement characters rather than dropped.
std::string Dump(const json& event) {
    return event.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Unknown";
}

void JsonlAnalytics::Initialize() {
    initialized_ = true;
    Append(Dump(json{{"type", "init"}}));
}

void JsonlAnalytics::DesignEvent(std::string_view eventName, float value) {
    Append(Dump(json{{"type", "design"}, {"event", eventName}, {"value", NumberValue(value)}}));
}

void JsonlAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view name, int score) {
    Append(Dump(json{{"type", "progression"},
                     {"status", ProgressionStatusName(status)},
                     {"name", name},
                     {"score", score}}));
}

void JsonlAnalytics::Append(const std::string& line) {
    if (folder_.AppendLine(kFileName, line) || reportedFailure_) return;
    reportedFailure_ = true;
    log_.Write(LogLevel::Warn, "analytics: cannot append to " + std::string(kFileName));
}

}  // namespace platform
