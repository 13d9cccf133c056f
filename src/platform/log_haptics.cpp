// Haptic requests written to the debug log.
#include "platform/log_haptics.h"

#include <array>
#include <string>

namespace platform {

// Turns each haptic request into one Debug line, with the type's name looked up by its numeric
// value.
std::string_view HapticTypeName(HapticType type) {
    // The order must match HapticType's values, since the position alone picks the name.
    static constexpr std::array<std::string_view, 9> kNames = {
        "Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
        "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
    // A negative value becomes a huge unsigned index, so one upper-bound check covers both ends: 8
    // gives "SoftImpact", 9 gives "Unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

void LogHaptics::Play(HapticType type) {
    log_.Write(LogLevel::Debug, "haptics: play " + std::string(HapticTypeName(type)));
}

void LogHaptics::PlayTransient(float intensity, float sharpness) {
    // std::to_string prints six decimals, so an intensity of 0.5 reads 0.500000.
    log_.Write(LogLevel::Debug, "haptics: transient intensity " + std::to_string(intensity) +
                                    " sharpness " + std::to_string(sharpness));
}

void LogHaptics::StopAll(bool withControllerRumble) {
    log_.Write(LogLevel::Debug, std::string("haptics: stop all") +
                                    (withControllerRumble ? " and controller rumble" : ""));
}

void LogHaptics::StopContinuous(bool withControllerRumble) {
    log_.Write(LogLevel::Debug, std::string("haptics: stop continuous") +
                                    (withControllerRumble ? " and controller rumble" : ""));
}

}  // namespace platform
