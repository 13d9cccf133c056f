/*
 * Keeps one list of voices and mirrors it onto the device when there is one. Play appends a voice,
 * Animate drops those whose source is gone or whose time is up and then passes on volume changes,
 * and StopWhere cuts voices short. The global volume arrives through a sink registered with Audio,
 * which the newest system owns.
 */
#include "engine/audio_system.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/audio/sdl_mixer_device.h"
#include "engine/audio_source.h"
#include "engine/time.h"
#include "platform/services.h"

namespace engine {
namespace {

// The system whose sink the global volume feeds; a second system (in tests) takes it over.
AudioSystem* g_sinkOwner = nullptr;

std::unique_ptr<AudioDevice> OpenDevice(const AudioSystemOptions& options) {
    std::string whyNot = "headless";
    auto device = options.openDevice ? OpenSdlMixerDevice(&whyNot) : nullptr;
    if (!device) platform::LogInfo("audio: no sound device (" + whyNot + "); sounds are silent");
    return device;
}

double Now() {
    return static_cast<double>(Time::unscaledTime());
}

}  // namespace

AudioSystem::AudioSystem(AudioSystemOptions options) : AudioSystem(OpenDevice(options)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    g_sinkOwner = this;
    // The sink captures this, so it must be cleared before the system goes, unless another system
    // has replaced it.
    Audio::SetVolumeSink([this](float volume) { ApplyMasterVolume(volume); });
    ApplyMasterVolume(Audio::GlobalVolume());
}

AudioSystem::~AudioSystem() {
    StopWhere([](const Voice&) { return true; });
    // A newer system has put its own sink in place by now; clearing it would cut that one off from
    // the global volume.
    if (g_sinkOwner != this) return;
    g_sinkOwner = nullptr;
    Audio::SetVolumeSink(nullptr);
}

AudioSystem* AudioSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::Play(AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool loop,
                       bool main) {
    const float pitch = source.playbackPitch();
    Voice voice{&source, clip, {}, Now() + clip->SecondsAt(pitch), volumeScale, -1.0f, loop, main};
    const float volume = std::clamp(source.volume, 0.0f, 1.0f) * volumeScale;
    if (device_) {
        voice.deviceVoice = device_->Play(clip, pitch, volume, loop);
        voice.appliedVolume = volume;
    }
    voices_.push_back(std::move(voice));
}

void AudioSystem::StopMain(const AudioSource& source) {
    StopWhere([&](const Voice& v) { return v.main && v.source == &source; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    StopWhere([&](const Voice& v) { return v.source == &source; });
}

void AudioSystem::Animate() {
    const double now = Now();
    // A source destroyed without telling us (its handle reads empty) is silenced here.
    StopWhere([](const Voice& v) { return !v.source; });
    std::erase_if(voices_, [&](const Voice& v) { return Finished(v, now); });
    // Voices with an empty source were removed above, and this dereference relies on that order.
    for (Voice& voice : voices_) FollowVolume(voice, *voice.source);
}

void AudioSystem::ApplyMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->SetMasterVolume(masterVolume_);
}

bool AudioSystem::Finished(const Voice& voice, double now) const {
    // Uses the same slack as AudioSource::isPlaying, so a voice is dropped at the moment its sound
    // stops counting as playing.
    return !voice.loop && now + Time::timeSlack >= voice.endTime;
}

void AudioSystem::FollowVolume(Voice& voice, const AudioSource& source) {
    const float volume = std::clamp(source.volume, 0.0f, 1.0f) * voice.volumeScale;
    // A source volume of 0.5 with a scale of 0.8 gives 0.4, sent once and not again until the
    // product changes.
    if (!device_ || volume == voice.appliedVolume) return;
    device_->SetVolume(voice.deviceVoice, volume);
    voice.appliedVolume = volume;
}

template <typename Pred>
void AudioSystem::StopWhere(Pred pred) {
    // The predicate runs once per voice, so each removed voice gets a single Stop on the device.
    std::erase_if(voices_, [&](const Voice& v) {
        if (!pred(v)) return false;
        if (device_) device_->Stop(v.deviceVoice);
        return true;
    });
}

}  // namespace engine
