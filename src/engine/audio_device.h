// The narrow interface the audio system plays through: SDL2_mixer on a real device, a recording
// double in tests. Voices are small handles that read as stopped once their channel is reused.
#pragma once
#include <cstdint>

#include "engine/audio_clip.h"

namespace engine {

struct AudioVoice {
    int channel = -1;
    std::uint32_t serial = 0;  // which use of the channel this voice was
    explicit operator bool() const { return channel >= 0; }
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts the clip at the given speed (1 is as recorded) and volume (0 to 1); an empty voice
    // when nothing could play it.
    virtual AudioVoice Play(const AudioClipPtr& clip, float pitch, float volume, bool loop) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    // The global volume (0 to 1), applied on top of every voice.
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
