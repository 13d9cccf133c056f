// Plays clips on SDL2_mixer channels. A clip is converted to the device's format the first time it
// plays (once per pitch, since pitch is done by resampling) and kept while the clip lives.
#include "engine/audio/sdl_mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 64;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Pitch is kept to hundredths so a slowly varied pitch does not convert a clip every frame.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 100.0f));
}

struct DeviceFormat {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
};

// Resamples and remixes the clip into the device's format; playing it at rate * pitch makes a
// pitch above 1 shorter and higher.
std::vector<Uint8> ConvertClip(const AudioClip& clip, float pitch, const DeviceFormat& out) {
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip.sampleRate * pitch)));
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels), sourceRate, out.format,
                           static_cast<Uint8>(out.channels), out.rate);
    if (!stream) return {};
    std::vector<Uint8> pcm;
    const auto bytes = static_cast<int>(clip.samples.size() * sizeof(std::int16_t));
    if (SDL_AudioStreamPut(stream, clip.samples.data(), bytes) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        pcm.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size()));
        pcm.resize(static_cast<std::size_t>(std::max(got, 0)));
    }
    SDL_FreeAudioStream(stream);
    return pcm;
}

class SdlMixerDevice final : public AudioDevice {
  public:
    explicit SdlMixerDevice(DeviceFormat format) : format_(format) {
        channelSerial_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    }
    ~SdlMixerDevice() override;

    AudioVoice Play(const AudioClipPtr& clip, float pitch, float volume, bool loop) override;
    void Stop(AudioVoice voice) override {
        if (Owns(voice)) Mix_HaltChannel(voice.channel);
    }
    void SetVolume(AudioVoice voice, float volume) override {
        if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
    }
    void SetMasterVolume(float volume) override { Mix_MasterVolume(MixerVolume(volume)); }

  private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        const AudioClip* key = nullptr;
        int pitchKey = 0;
        std::vector<Uint8> pcm;  // the chunk plays straight from this buffer
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    void ForgetDeadClips();
    int TakeChannel();
    bool Owns(AudioVoice voice) const {
        return voice.channel >= 0 &&
               static_cast<std::size_t>(voice.channel) < channelSerial_.size() &&
               channelSerial_[static_cast<std::size_t>(voice.channel)] == voice.serial;
    }

    DeviceFormat format_;
    std::vector<std::unique_ptr<Converted>> converted_;
    std::vector<std::uint32_t> channelSerial_;  // the serial of the voice each channel plays
    std::uint32_t nextSerial_ = 1;
};

SdlMixerDevice::~SdlMixerDevice() {
    Mix_HaltChannel(-1);
    for (const auto& c : converted_) Mix_FreeChunk(c->chunk);
    converted_.clear();
    Mix_CloseAudio();
    // Someone may have shut SDL down already; the subsystem count must not go below zero.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioVoice SdlMixerDevice::Play(const AudioClipPtr& clip, float pitch, float volume, bool loop) {
    Mix_Chunk* chunk = clip && clip->IsValid() ? ChunkFor(clip, pitch) : nullptr;
    if (!chunk) return {};
    const int channel = TakeChannel();
    // The volume goes first, so the first samples already play at it.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    const AudioVoice voice{channel, nextSerial_++};
    channelSerial_[static_cast<std::size_t>(channel)] = voice.serial;
    return voice;
}

Mix_Chunk* SdlMixerDevice::ChunkFor(const AudioClipPtr& clip, float pitch) {
    const int key = PitchKey(pitch);
    for (const auto& c : converted_)
        if (c->key == clip.get() && c->pitchKey == key && !c->clip.expired()) return c->chunk;
    ForgetDeadClips();
    auto c = std::make_unique<Converted>();
    c->clip = clip;
    c->key = clip.get();
    c->pitchKey = key;
    c->pcm = ConvertClip(*clip, static_cast<float>(key) / 100.0f, format_);
    if (c->pcm.empty()) return nullptr;
    c->chunk = Mix_QuickLoad_RAW(c->pcm.data(), static_cast<Uint32>(c->pcm.size()));
    if (!c->chunk) return nullptr;
    converted_.push_back(std::move(c));
    return converted_.back()->chunk;
}

void SdlMixerDevice::ForgetDeadClips() {
    std::erase_if(converted_, [](const std::unique_ptr<Converted>& c) {
        if (!c->clip.expired()) return false;
        Mix_FreeChunk(c->chunk);  // halts any channel still playing it
        return true;
    });
}

// A silent channel; else a few more channels; else the one that started longest ago.
int SdlMixerDevice::TakeChannel() {
    const int count = static_cast<int>(channelSerial_.size());
    for (int i = 0; i < count; ++i)
        if (!Mix_Playing(i)) return i;
    if (count < kMaxChannels) {
        const int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
        channelSerial_.resize(static_cast<std::size_t>(grown), 0);
        if (grown > count) return count;
    }
    const auto oldest = std::min_element(channelSerial_.begin(), channelSerial_.end());
    const int channel = static_cast<int>(oldest - channelSerial_.begin());
    Mix_HaltChannel(channel);
    return channel;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlMixerDevice(std::string* whyNot) {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    if (driver && SDL_strcasecmp(driver, "dummy") == 0) {
        *whyNot = "SDL_AUDIODRIVER is dummy";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *whyNot = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
        *whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    DeviceFormat format;
    Mix_QuerySpec(&format.rate, &format.format, &format.channels);
    return std::make_unique<SdlMixerDevice>(format);
}

}  // namespace engine
