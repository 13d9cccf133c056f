// The building blocks of the game's synthesized sounds: tones with pitch glides and partials,
// filtered noise, and the finishing steps (peak level, edge fades) every sound goes through.
// Buffers are float samples at kSampleRate, -1 to 1.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio_clip.h"

namespace content::synth {

inline constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

Buffer Silence(float seconds);

struct Partial {
    float ratio = 1.0f;  // of the tone's frequency
    float gain = 1.0f;
    float decay = 0.0f;  // its own decay time constant in seconds; 0 follows the tone's
};

struct Tone {
    float start = 0.0f;  // seconds into the buffer
    float duration = 0.2f;
    float fromHz = 440.0f;
    float toHz = 440.0f;  // glides exponentially from fromHz
    float gain = 0.5f;
    float attack = 0.005f;  // seconds of linear rise
    float decay = 0.1f;     // time constant of the exponential fall after the attack
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    std::vector<Partial> partials{{1.0f, 1.0f, 0.0f}};
};

// Mixes the tone into out (which must be long enough); it ends with a short fade of its own.
void AddTone(Buffer& out, const Tone& tone);

struct Noise {
    float start = 0.0f;
    float duration = 0.05f;
    float gain = 0.3f;
    float attack = 0.001f;
    float decay = 0.02f;
    float lowPassHz = 20000.0f;
    std::uint32_t seed = 1;
};

void AddNoise(Buffer& out, const Noise& noise);

// A resonant band pass whose centre glides through the given frequencies, evenly spaced in time.
void BandPassSweep(Buffer& buffer, std::initializer_list<float> centresHz, float q);
// Shapes the whole buffer with a swell that rises and falls once (sin squared).
void Swell(Buffer& buffer);
// Mixes src into dst scaled by gain, from the start.
void MixInto(Buffer& dst, const Buffer& src, float gain);

// Scales so the loudest sample of all the channels is at peak.
void Normalize(std::vector<Buffer*> channels, float peak);
// Linear fades over the first and last seconds, so a sound starts and ends at zero.
void FadeEdges(Buffer& buffer, float inSeconds, float outSeconds);

// Interleaves one or two equally long channels into a 16-bit clip.
engine::AudioClipPtr ToClip(std::string name, const std::vector<const Buffer*>& channels);

}  // namespace content::synth
