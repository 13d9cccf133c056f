// A sound emitter on a game object: one clip that Play starts (optionally looping) and any number
// of one-shots beside it. isPlaying follows the clip's length in unscaled time, so it reads the
// same with or without a sound device. Disabling or destroying the source stops its sounds.
#pragma once
#include "engine/audio_clip.h"
#include "engine/behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
  public:
    AudioClipPtr clip;
    float volume = 1.0f;  // 0 to 1; followed while playing
    float pitch = 1.0f;   // playback speed, 0.1 to 4; taken when a sound starts
    bool loop = false;    // taken when Play starts
    bool playOnAwake = true;

    // Starts the clip from the beginning; a source that is inactive or disabled stays silent.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    // The pitch a sound starting now plays at.
    float playbackPitch() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool CanPlay() const;

    bool mainLooping_ = false;
    double mainEnd_ = 0.0;     // unscaled time the clip ends
    double oneShotEnd_ = 0.0;  // unscaled time the last one-shot ends
};

}  // namespace engine
