/*
 * Keeps the haptics engine, the global volume, the stored settings and the visible switches in
 * step. Start applies what was saved, and each button handler then applies its change, saves it
 * and redraws its switch. Update copies the vibration setting back from the store, which is how
 * the music buttons learn whether they may play a haptic.
 */
#include "flow/settings.h"

#include "engine/audio.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "platform/services.h"

namespace {
using engine::Show;
platform::Haptics& Haptics() {
    return *platform::Services::Get().haptics;
}
}  // namespace

void Settings::Start() {
    vibrationStatus = platform::Prefs().GetInt(keys::Vibrations);
    // In both settings 0 means on and 1 means off; another value leaves the output and its switch
    // as they were.
    if (vibrationStatus == 0) {
        Haptics().StopAll(false);
        ShowVibrationSwitch(true);
    } else if (vibrationStatus == 1) {
        Haptics().StopAll(true);
        ShowVibrationSwitch(false);
    }
    musicStatus = platform::Prefs().GetInt(keys::Music);
    if (musicStatus == 0) {
        engine::Audio::SetGlobalVolume(1.0f);
        ShowMusicSwitch(true);
    } else if (musicStatus == 1) {
        engine::Audio::SetGlobalVolume(0.0f);
        ShowMusicSwitch(false);
    }
}

void Settings::Update() {
    vibrationStatus = platform::Prefs().GetInt(keys::Vibrations);
}

void Settings::TurnOffVibrations() {
    Haptics().StopAll(true);
    Haptics().StopContinuous(true);
    platform::Prefs().SetInt(keys::Vibrations, 1);
    ShowVibrationSwitch(false);
}

void Settings::TurnOnVibrations() {
    Haptics().StopAll(false);
    Haptics().StopContinuous(false);
    platform::Prefs().SetInt(keys::Vibrations, 0);
    ShowVibrationSwitch(true);
}

void Settings::TurnOnMusic() {
    engine::Audio::SetGlobalVolume(1.0f);
    // Gated by the vibration setting as last copied in Start or Update, not by the music setting.
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    platform::Prefs().SetInt(keys::Music, 0);
    ShowMusicSwitch(true);
}

void Settings::TurnOffMusic() {
    engine::Audio::SetGlobalVolume(0.0f);
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    platform::Prefs().SetInt(keys::Music, 1);
    ShowMusicSwitch(false);
}

void Settings::Close() {
    Show(settingsUI, false);
}

void Settings::ShowVibrationSwitch(bool on) {
    Show(vibrationOn, on);
    Show(vibrationOff, !on);
}

void Settings::ShowMusicSwitch(bool on) {
    Show(musicOn, on);
    Show(musicOff, !on);
}
