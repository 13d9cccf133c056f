// The settings panel: haptics and sound switches, saved as "Vibrations" and "Music".
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/ref.h"

class Settings : public engine::Behaviour {
  public:
    // Copy of the stored value, refreshed each frame; 0, also the default, means on.
    std::int32_t vibrationStatus = 0;
    // Copy taken once in Start; the music buttons write to the store and leave it alone.
    std::int32_t musicStatus = 0;
    engine::Ref<engine::GameObject> vibrationOff;
    engine::Ref<engine::GameObject> vibrationOn;
    engine::Ref<engine::GameObject> musicOff;
    engine::Ref<engine::GameObject> musicOn;
    engine::Ref<engine::GameObject> settingsUI;

    void Start() override;
    void Update() override;

    void TurnOnVibrations();
    void TurnOffVibrations();
    void TurnOnMusic();
    void TurnOffMusic();
    void Close();

  private:
    // Shows one object of the pair and hides the other.
    void ShowVibrationSwitch(bool on);
    void ShowMusicSwitch(bool on);
};
