// Analytics double.
#include "platform/doubles/recording_analytics.h"

#include <algorithm>

namespace platform {

using Kind = AnalyticsRecord::Kind;

// Appends each event to one list in call order, leaving the fields its kind doesn't use at their
// defaults. Events are recorded whether or not Initialize was called; it only sets the flag and
// counts its calls.
void RecordingAnalytics::Initialize() {
    initialized_ = true;
    ++initializeCount_;
}

void RecordingAnalytics::DesignEvent(std::string_view eventName, float value) {
    events_.push_back({.kind = Kind::Design, .name = std::string(eventName), .value = value});
}

void RecordingAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view name,
                                          int score) {
    events_.push_back(
        {.kind = Kind::Progression, .name = std::string(name), .status = status, .score = score});
}

int RecordingAnalytics::DesignCount(std::string_view eventName) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const auto& e) {
        // The kind is checked too, so a progression with the same name isn't counted.
        return e.kind == Kind::Design && e.name == eventName;
    }));
}

}  // namespace platform
