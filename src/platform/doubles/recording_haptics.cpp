// Haptics double.
#include "platform/doubles/recording_haptics.h"

#include <algorithm>

namespace platform {

using Kind = HapticRecord::Kind;

// Turns each request into one record on a single list, leaving the fields its kind doesn't use at
// their defaults. A stop is just another record and removes no earlier ones.
void RecordingHaptics::Play(HapticType type) {
    records_.push_back({.kind = Kind::Play, .type = type});
}

void RecordingHaptics::PlayTransient(float intensity, float sharpness) {
    records_.push_back({.kind = Kind::Transient, .intensity = intensity, .sharpness = sharpness});
}

void RecordingHaptics::StopAll(bool withControllerRumble) {
    records_.push_back({.kind = Kind::StopAll, .withControllerRumble = withControllerRumble});
}

void RecordingHaptics::StopContinuous(bool withControllerRumble) {
    records_.push_back(
        {.kind = Kind::StopContinuous, .withControllerRumble = withControllerRumble});
}

int RecordingHaptics::PlayCount(HapticType type) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const auto& r) {
        // The kind check matters because other records keep the default type, Selection, and would
        // otherwise count as Selection plays.
        return r.kind == Kind::Play && r.type == type;
    }));
}

}  // namespace platform
