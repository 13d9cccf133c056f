/*
 * Turns play and stop requests into voices on the current AudioSystem and keeps end times of its
 * own, so isPlaying is answered from the clock even when there is no system. Play replaces the
 * main voice, PlayOneShot adds beside it, and disabling ends both.
 */
#include "engine/audio_source.h"

#include <algorithm>

#include "engine/audio_system.h"
#include "engine/time.h"

namespace engine {
namespace {
double Now() {
    return static_cast<double>(Time::unscaledTime());
}
}  // namespace

void AudioSource::Play() {
    if (!CanPlay() || !clip || !clip->IsValid()) return;
    AudioSystem* system = AudioSystem::Current();
    if (system) system->StopMain(*this);
    mainLooping_ = loop;
    mainEnd_ = Now() + clip->SecondsAt(playbackPitch());
    if (system) system->Play(*this, clip, 1.0f, loop, true);
}

void AudioSource::Stop() {
    mainLooping_ = false;
    mainEnd_ = oneShotEnd_ = 0.0;
    if (AudioSystem* system = AudioSystem::Current()) system->StopAll(*this);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!CanPlay() || !oneShot || !oneShot->IsValid()) return;
    // The later end wins: with one-shots ending at 5.0 and 3.2, the source counts as playing until
    // 5.0.
    oneShotEnd_ = std::max(oneShotEnd_, Now() + oneShot->SecondsAt(playbackPitch()));
    if (AudioSystem* system = AudioSystem::Current())
        system->Play(*this, oneShot, std::clamp(volumeScale, 0.0f, 1.0f), false, false);
}

bool AudioSource::isPlaying() const {
    // A looping clip has no end to compare, so this holds until Stop or a Play without loop.
    if (mainLooping_) return true;
    // Frame times summed in floats fall a hair short of round totals.
    return Now() + Time::timeSlack < std::max(mainEnd_, oneShotEnd_);
}

float AudioSource::playbackPitch() const {
    return std::clamp(pitch, 0.1f, 4.0f);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::CanPlay() const {
    return !destroyed && isActiveAndEnabled();
}

}  // namespace engine
