// What the audio tests share: a recording device, clips of a chosen length, an environment
// variable set for one test, and an engine fixture that resets the global volume.
#pragma once
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/audio_device.h"
#include "engine/audio_source.h"
#include "engine/audio_system.h"
#include "engine/engine_fixture.h"

namespace engine_test {

// Remembers every call; its voices never end on their own.
class RecordingAudioDevice : public engine::AudioDevice {
  public:
    // One Play call: its arguments as received and the voice handed back, so a test can look up
    // later stops and volume changes by that voice.
    struct Played {
        engine::AudioClipPtr clip;
        float pitch;
        float volume;
        bool loop;
        engine::AudioVoice voice;
    };
    std::vector<Played> played;
    // In call order, with a repeated stop of one voice recorded twice.
    std::vector<engine::AudioVoice> stopped;
    std::vector<std::pair<engine::AudioVoice, float>> volumes;
    std::vector<float> masterVolumes;

    // Voices are numbered from the calls so far, giving {0, 1}, then {1, 2}, and so on. No channel
    // is reused and no serial is zero, so each voice stays distinct for the device's whole life.
    engine::AudioVoice Play(const engine::AudioClipPtr& clip, float pitch, float volume,
                            bool loop) override {
        const engine::AudioVoice voice{static_cast<int>(played.size()),
                                       static_cast<std::uint32_t>(played.size() + 1)};
        played.push_back({clip, pitch, volume, loop, voice});
        return voice;
    }
    void Stop(engine::AudioVoice voice) override { stopped.push_back(voice); }
    void SetVolume(engine::AudioVoice voice, float volume) override {
        volumes.emplace_back(voice, volume);
    }
    void SetMasterVolume(float volume) override { masterVolumes.push_back(volume); }

    bool WasStopped(engine::AudioVoice voice) const {
        for (const auto& v : stopped)
            if (v.channel == voice.channel && v.serial == voice.serial) return true;
        return false;
    }
};

// The frame count is cut to a whole number before it is multiplied by the channels, so samples
// always form complete frames: 0.5 s of stereo at 44100 is 22050 frames and 44100 samples.
inline engine::AudioClipPtr SilentClip(float seconds, int channels = 1, int rate = 44100) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "test";
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.assign(static_cast<std::size_t>(seconds * rate) * channels, 0);
    return clip;
}

class ScopedEnv {
  public:
    ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
        // Copied into a string before setenv runs, since the pointer from getenv may not survive a
        // change to the environment.
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        ::setenv(name_.c_str(), value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    // A copy would put the old value back a second time, at the wrong moment.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    // Empty when the variable was not set, which the destructor answers by unsetting it; a
    // variable set to an empty string is restored as such.
    std::optional<std::string> old_;
};

class AudioTest : public EngineTest {
  protected:
    // The engine already exists from the base constructor; only the global volume, which outlives
    // a test, needs clearing.
    void SetUp() override { engine::Audio::Reset(); }
    void TearDown() override {
        // The engine goes first, so no audio system is left to follow the reset.
        EngineTest::TearDown();
        engine::Audio::Reset();
    }

    RecordingAudioDevice* AddRecordingSystem() {
        auto device = std::make_unique<RecordingAudioDevice>();
        // Taken before the move below, after which the unique_ptr is empty. The caller borrows it
        // and must not delete it.
        RecordingAudioDevice* raw = device.get();
        engine().AddSystem(std::make_unique<engine::AudioSystem>(std::move(device)));
        return raw;
    }
    engine::AudioSystem* system() { return engine().GetSystem<engine::AudioSystem>(); }

    // A source that waits for Play unless told to play on waking.
    engine::AudioSource* AddSource(engine::AudioClipPtr clip, bool playOnAwake = false) {
        // Holds back waking until the fields are filled in; without it playOnAwake and the clip
        // would be set too late to count.
        engine::BuildScope scope;
        auto* source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
        source->clip = std::move(clip);
        source->playOnAwake = playOnAwake;
        return source;
    }
};

}  // namespace engine_test
