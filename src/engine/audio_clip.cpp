/*
 * Derives a clip's frame count and playing time from its samples, giving 0 where a channel count,
 * rate or pitch is not positive.
 */
#include "engine/audio_clip.h"

namespace engine {

int AudioClip::frameCount() const {
    return channels > 0 ? static_cast<int>(samples.size() / static_cast<std::size_t>(channels)) : 0;
}

float AudioClip::length() const {
    return sampleRate > 0 ? static_cast<float>(frameCount()) / static_cast<float>(sampleRate)
                          : 0.0f;
}

double AudioClip::SecondsAt(float pitch) const {
    // At pitch 2 a 3 second clip lasts 1.5 seconds.
    return pitch > 0.0f ? static_cast<double>(length()) / pitch : 0.0;
}

bool AudioClip::IsValid() const {
    return sampleRate > 0 && (channels == 1 || channels == 2) && frameCount() > 0;
}

}  // namespace engine
