/*
 * Reads the vibration setting, gates haptics on the copy a caller passes in and turns the music
 * setting into volume; callers must refresh their copy through ReadVibrations to follow a change.
 */
#include "flow/haptic_feedback.h"

#include "engine/audio.h"
#include "flow/saved_keys.h"
#include "platform/services.h"

namespace feedback {

std::int32_t ReadVibrations() {
    return platform::Prefs().GetInt(keys::Vibrations);
}

bool PlayHaptic(std::int32_t vibrationStatus, platform::HapticType type) {
    if (vibrationStatus != 0) return false;
    platform::Services::Get().haptics->Play(type);
    return true;
}

void ApplyMusicSetting(std::int32_t music) {
    if (music == 0)
        engine::Audio::SetGlobalVolume(1.0f);
    else if (music == 1)
        engine::Audio::SetGlobalVolume(0.0f);
}

}  // namespace feedback
