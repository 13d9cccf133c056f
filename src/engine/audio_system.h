// The sound backend of the frame loop. Audio sources hand it their voices; it plays them on the
// device, follows their volume, applies the global volume and stops the voices of sources that
// are gone. Without a device (headless, the dummy driver, or none could be opened) it keeps the
// same bookkeeping and stays silent. Time scale does not pause sounds.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/audio_device.h"
#include "engine/engine.h"
#include "engine/ref.h"

namespace engine {

class AudioSource;

struct AudioSystemOptions {
    bool openDevice = true;  // false for headless runs
};

class AudioSystem : public EngineSystem {
  public:
    // Opens the SDL2_mixer device unless told not to; logs one line when it stays silent.
    explicit AudioSystem(AudioSystemOptions options = {});
    // Plays through the given device; null stays silent.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's audio system, or null.
    static AudioSystem* Current();

    bool hasDevice() const { return device_ != nullptr; }
    // The global volume last handed to the device.
    float masterVolume() const { return masterVolume_; }
    // Voices still sounding (still timed, when silent).
    std::size_t voiceCount() const { return voices_.size(); }

    // For AudioSource. A main voice is the source's clip; one-shots play beside it.
    void Play(AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool loop,
              bool main);
    void StopMain(const AudioSource& source);
    void StopAll(const AudioSource& source);

    // Runs once per tick.
    void Animate() override;

  private:
    struct Voice {
        Ref<AudioSource> source;
        AudioClipPtr clip;  // kept alive while it sounds
        AudioVoice deviceVoice;
        double endTime = 0.0;  // unscaled seconds; ignored while looping
        float volumeScale = 1.0f;
        float appliedVolume = -1.0f;
        bool loop = false;
        bool main = false;
    };

    void ApplyMasterVolume(float volume);
    bool Finished(const Voice& voice, double now) const;
    void FollowVolume(Voice& voice, const AudioSource& source);
    template <typename Pred>
    void StopWhere(Pred pred);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    float masterVolume_ = 1.0f;
};

}  // namespace engine
