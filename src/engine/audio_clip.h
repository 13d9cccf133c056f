// A sound held in memory: 16-bit PCM, interleaved when it has two channels. Clips are shared and
// never change once made, so the sound backend may keep a converted copy keyed by the clip.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;                   // 1 (mono) or 2 (stereo)
    std::vector<std::int16_t> samples;  // frameCount() * channels values

    int frameCount() const;
    // Seconds of sound at its own sample rate.
    float length() const;
    // Seconds it sounds when played at the given speed.
    double SecondsAt(float pitch) const;
    bool IsValid() const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
