// The feedback rule every behaviour follows: copy "Vibrations" and play a haptic only while that
// copy is 0. No other value enables haptics.
#pragma once
#include <cstdint>

#include "platform/haptics.h"

namespace feedback {

std::int32_t ReadVibrations();
// Plays the haptic when vibrationStatus is 0; true when it played.
bool PlayHaptic(std::int32_t vibrationStatus, platform::HapticType type);
// Applies "Music" to the global volume: 0 gives 1, 1 gives 0, other values change nothing.
void ApplyMusicSetting(std::int32_t music);

}  // namespace feedback
