// The SDL2_mixer backend of the audio system.
#pragma once
#include <memory>
#include <string>

#include "engine/audio_device.h"

namespace engine {

// Opens the sound device; null, with the reason in whyNot, when there is none to open (the dummy
// driver, no sound server, no hardware).
std::unique_ptr<AudioDevice> OpenSdlMixerDevice(std::string* whyNot);

}  // namespace engine
