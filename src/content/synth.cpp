/*
 * Synthesizes sound in mono float buffers and packs them into 16-bit clips. Silence fixes a
 * buffer's length, AddTone and AddNoise add layers to it without growing it, and the filter,
 * swell, level and fade functions rewrite it in place. ToClip comes last and clamps to -1..1, so
 * louder mixes need Normalize first. No state survives a call, so equal input gives equal samples
 * and separate buffers can be worked on in different threads.
 */
#include "content/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::synth {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kDt = 1.0f / static_cast<float>(kSampleRate);
constexpr float kToneEndFade = 0.004f;
// Just under half the sample rate, the highest frequency that samples can represent; at 44.1 kHz
// it is 19845 Hz.
constexpr float kHighestHz = 0.45f * static_cast<float>(kSampleRate);

std::size_t SampleAt(float seconds) {
    // Negative times count as 0 and fractions of a sample are dropped: 0.5 s at 44.1 kHz is 22050
    // samples.
    return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(kSampleRate));
}

float Envelope(float t, float attack, float decay) {
    // With an attack of 0 this test fails from t = 0 on, so there is no division by zero.
    if (t < attack) return t / attack;
    // decay is the time to fall to 1/e, not to silence. With attack 0.002 and decay 0.035, the
    // level at 0.037 s is about 0.37. A decay of 0 holds full level.
    return decay > 0.0f ? std::exp(-(t - attack) / decay) : 1.0f;
}

// The last few milliseconds of a tone or burst fall to zero, so it never ends on a step.
float EndFade(float t, float duration) {
    return std::clamp((duration - t) / kToneEndFade, 0.0f, 1.0f);
}

// A small, fast generator: the same seed always gives the same noise.
class WhiteNoise {
  public:
    // The + 1 gives seed 0 a state of 1; the shifts in Next could never leave a state of zero.
    explicit WhiteNoise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it on zero.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    std::uint32_t state_;
};

}  // namespace

Buffer Silence(float seconds) {
    return Buffer(SampleAt(seconds), 0.0f);
}

void AddTone(Buffer& out, const Tone& tone) {
    const std::size_t first = SampleAt(tone.start);
    const std::size_t count = SampleAt(tone.duration);
    // Each partial keeps a running phase, because the pitch changes from sample to sample.
    // Computing the sine from t and the current pitch alone would bend the glide and the vibrato.
    std::vector<float> phases(tone.partials.size(), 0.0f);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        // An exponential glide, even to the ear: 950 to 180 Hz passes about 414 Hz halfway, not
        // 565. Both frequencies must be above zero. A duration of 0 gives no samples, so the
        // division is not reached.
        const float glide = std::pow(tone.toHz / tone.fromHz, t / tone.duration);
        const float vibrato = 1.0f + tone.vibratoDepth * std::sin(kTau * tone.vibratoHz * t);
        const float hz = tone.fromHz * glide * vibrato;
        float sample = 0.0f;
        for (std::size_t k = 0; k < tone.partials.size(); ++k) {
            const Partial& p = tone.partials[k];
            // Partials above what the rate can carry would fold back as harsh low whistles.
            if (hz * p.ratio >= kHighestHz) continue;
            // Wrapping at a full turn keeps the phase small, so float precision does not wear away
            // over a long tone.
            phases[k] = std::fmod(phases[k] + kTau * hz * p.ratio * kDt, kTau);
            const float decay = p.decay > 0.0f ? p.decay : tone.decay;
            sample += p.gain * Envelope(t, tone.attack, decay) * std::sin(phases[k]);
        }
        out[first + i] += tone.gain * sample * EndFade(t, tone.duration);
    }
}

void AddNoise(Buffer& out, const Noise& noise) {
    WhiteNoise white(noise.seed);
    const std::size_t first = SampleAt(noise.start);
    const std::size_t count = SampleAt(noise.duration);
    // One-pole low pass: a = 1 - e^(-2 pi fc / fs).
    const float a = 1.0f - std::exp(-kTau * noise.lowPassHz * kDt);
    float smoothed = 0.0f;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        smoothed += a * (white.Next() - smoothed);
        out[first + i] += noise.gain * smoothed * Envelope(t, noise.attack, noise.decay) *
                          EndFade(t, noise.duration);
    }
}

void BandPassSweep(Buffer& buffer, std::initializer_list<float> centresHz, float q) {
    const std::vector<float> centres(centresHz);
    if (centres.empty() || buffer.empty()) return;
    // Chamberlin state-variable filter; its band output is the band pass.
    float low = 0.0f, band = 0.0f;
    // A higher q means less damping and a narrower band; the floor of 0.5 caps the damping at 2.
    const float damping = 1.0f / std::max(q, 0.5f);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Position along the list of centres. With three of them, the middle of the buffer gives
        // 1, exactly the second centre.
        const float at = static_cast<float>(i) / static_cast<float>(buffer.size()) *
                         static_cast<float>(centres.size() - 1);
        const std::size_t k = std::min(static_cast<std::size_t>(at), centres.size() - 1);
        // With a single centre, or at the last one, this repeats the same centre, so the pitch
        // holds and the index stays in range.
        const float next = centres[std::min(k + 1, centres.size() - 1)];
        const float hz = std::lerp(centres[k], next, at - static_cast<float>(k));
        const float f = 2.0f * std::sin(std::numbers::pi_v<float> * hz * kDt);
        // The order matters: low uses the band of the previous sample, high uses the new low, and
        // band is updated last. Both carry over to the next sample as the filter's memory.
        low += f * band;
        const float high = buffer[i] - low - damping * band;
        band += f * high;
        buffer[i] = band;
    }
}

void Swell(Buffer& buffer) {
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Squared sine: 0 at the start, 0.5 a quarter of the way in, 1 in the middle and back
        // down, with no sudden change of slope at either end.
        const float s = std::sin(std::numbers::pi_v<float> * static_cast<float>(i) /
                                 static_cast<float>(buffer.size()));
        buffer[i] *= s * s;
    }
}

void MixInto(Buffer& dst, const Buffer& src, float gain) {
    for (std::size_t i = 0; i < dst.size() && i < src.size(); ++i) dst[i] += gain * src[i];
}

void Normalize(std::vector<Buffer*> channels, float peak) {
    float loudest = 0.0f;
    for (const Buffer* c : channels)
        for (float s : *c) loudest = std::max(loudest, std::abs(s));
    // Silence has no level to scale, and the division below would be by zero.
    if (loudest <= 0.0f) return;
    for (Buffer* c : channels)
        for (float& s : *c) s *= peak / loudest;
}

void FadeEdges(Buffer& buffer, float inSeconds, float outSeconds) {
    // Limited to the buffer's length. In a very short buffer the two fades overlap and multiply.
    const std::size_t in = std::min(SampleAt(inSeconds), buffer.size());
    const std::size_t out = std::min(SampleAt(outSeconds), buffer.size());
    for (std::size_t i = 0; i < in; ++i)
        buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
    // Counts back from the end, so the very last sample is multiplied by 0, as the first one is by
    // the fade in.
    for (std::size_t i = 0; i < out; ++i)
        buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

engine::AudioClipPtr ToClip(std::string name, const std::vector<const Buffer*>& channels) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->channels = static_cast<int>(channels.size());
    // The first channel decides the length: longer channels are cut to it, and shorter ones are
    // padded with zeros.
    const std::size_t frames = channels.empty() ? 0 : channels.front()->size();
    clip->samples.reserve(frames * channels.size());
    for (std::size_t i = 0; i < frames; ++i)
        for (const Buffer* c : channels) {
            const float s = std::clamp(i < c->size() ? (*c)[i] : 0.0f, -1.0f, 1.0f);
            // Samples are interleaved, one per channel for each frame. Scaling by 32767 keeps +1
            // within 16 bits; 0.85 becomes 27852.
            clip->samples.push_back(static_cast<std::int16_t>(std::lround(s * 32767.0f)));
        }
    return clip;
}

}  // namespace content::synth
