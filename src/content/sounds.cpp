/*
 * Renders the sound effects from tones and filtered noise, and hands them out through the content
 * cache. Each maker layers sounds into a silent buffer, then levels it, fades its edges and
 * converts it to a clip. MakeSoundsInBackground can run all the makers on a worker, leaving the
 * clips in a future; GetSound empties that future into the cache before it looks anything up. The
 * future and the started flag have no lock, so both functions belong on the main thread.
 */
#include "content/sounds.h"

#include <array>
#include <future>
#include <string>
#include <vector>

#include "content/content_cache.h"
#include "content/synth.h"

namespace content {
namespace {

using synth::Buffer;
using synth::Noise;
using synth::Partial;
using synth::Tone;

constexpr float kPeak = 0.85f;

// Every sound ends the same way: level, edge fades, 16-bit clip.
engine::AudioClipPtr Finish(std::string name, Buffer& mono) {
    // Levelling comes first because layers may add up to more than 1, which ToClip would clamp
    // into distortion: a sum that peaks at 1.7 is halved to 0.85 here.
    synth::Normalize({&mono}, kPeak);
    synth::FadeEdges(mono, 0.002f, 0.012f);
    return synth::ToClip(std::move(name), {&mono});
}

// Bell partials: the inharmonic ratios of a small struck bell, upper ones dying first.
std::vector<Partial> BellPartials(float decay) {
    // Each entry is a ratio to the tone's pitch, a gain and a decay in seconds; a decay of 0.3
    // gives 0.3, 0.15, 0.075 and 0.042. AddTone leaves out partials that are too high, so the cash
    // register's bells sound without their 8.93 one.
    return {{1.0f, 1.0f, decay},
            {2.76f, 0.45f, decay * 0.5f},
            {5.40f, 0.22f, decay * 0.25f},
            {8.93f, 0.10f, decay * 0.14f}};
}

// A soft brass-like voice: mostly the fundamental, a little of the odd harmonics.
std::vector<Partial> HornPartials() {
    // A decay of 0 makes AddTone fall back on the tone's own decay, so all the harmonics fade
    // together, unlike the bell's.
    return {{1.0f, 1.0f, 0.0f}, {2.0f, 0.25f, 0.0f}, {3.0f, 0.18f, 0.0f}, {5.0f, 0.06f, 0.0f}};
}

}  // namespace

engine::AudioClipPtr MakePop() {
    // The buffer sets the length of the clip, and layers are cut off at its end. It therefore has
    // to outlast the longest layer, here 0.13 s.
    Buffer out = synth::Silence(0.14f);
    // The pitch falls by equal ratios, passing about 414 Hz halfway. The second partial has its
    // own shorter decay, so the start is brighter than the tail.
    synth::AddTone(out, {.duration = 0.13f,
                         .fromHz = 950.0f,
                         .toHz = 180.0f,
                         .gain = 0.8f,
                         .attack = 0.002f,
                         .decay = 0.035f,
                         .partials = {{1.0f, 1.0f, 0.0f}, {2.0f, 0.2f, 0.015f}}});
    synth::AddNoise(
        out,
        {.duration = 0.012f, .gain = 0.25f, .decay = 0.004f, .lowPassHz = 3000.0f, .seed = 11});
    return Finish("pop", out);
}

engine::AudioClipPtr MakeTing() {
    Buffer out = synth::Silence(0.9f);
    // The partials bring decays above zero, which take precedence over the tone's. To change how
    // long it rings, change the argument of BellPartials.
    synth::AddTone(out, {.duration = 0.9f,
                         .fromHz = 2093.0f,
                         .toHz = 2093.0f,
                         .gain = 0.7f,
                         .attack = 0.001f,
                         .decay = 0.3f,
                         .partials = BellPartials(0.3f)});
    return Finish("ting", out);
}

engine::AudioClipPtr MakeWhoosh() {
    Buffer out = synth::Silence(0.55f);
    // With a decay of 0 the noise keeps its level, leaving the overall shape to Swell.
    synth::AddNoise(out, {.duration = 0.55f, .gain = 1.0f, .decay = 0.0f, .seed = 23});
    // The centre climbs from 300 to 2400 Hz by the middle and drops to 700 Hz at the end. Swell is
    // also loudest in the middle, so the brightest moment is the loudest.
    synth::BandPassSweep(out, {300.0f, 2400.0f, 700.0f}, 3.5f);
    synth::Swell(out);
    return Finish("whoosh", out);
}

engine::AudioClipPtr MakeCashRegister() {
    // The bells start at 0.13 s and last 0.97 s, which ends exactly with the buffer. Moving or
    // lengthening them means changing this too.
    Buffer out = synth::Silence(1.1f);
    // Ka: the drawer's two clacks, a dull thump under a bright knock.
    for (float at : {0.0f, 0.07f}) {
        // The first thump lasts until 0.08 s and the second starts at 0.07 s; they overlap without
        // trouble because AddTone adds to what is there.
        synth::AddTone(out, {.start = at,
                             .duration = 0.08f,
                             .fromHz = 190.0f,
                             .toHz = 90.0f,
                             .gain = 0.5f,
                             .attack = 0.001f,
                             .decay = 0.025f});
        synth::AddNoise(out, {.start = at,
                              .duration = 0.04f,
                              .gain = 0.35f,
                              .decay = 0.008f,
                              .lowPassHz = 5000.0f,
                              .seed = 31});
    }
    // Ching: two bells a third apart, ringing out with a little shimmer.
    for (float hz : {2637.0f, 3322.0f})
        synth::AddTone(out, {.start = 0.13f,
                             .duration = 0.97f,
                             .fromHz = hz,
                             .toHz = hz,
                             .gain = 0.4f,
                             .attack = 0.002f,
                             .decay = 0.32f,
                             .vibratoHz = 9.0f,
                             .vibratoDepth = 0.002f,
                             .partials = BellPartials(0.32f)});
    return Finish("cash_register", out);
}

engine::AudioClipPtr MakeClick() {
    // The layers end by 0.05 s, so the closing fade falls in the silence after them and leaves the
    // click itself alone.
    Buffer out = synth::Silence(0.12f);
    synth::AddTone(out, {.duration = 0.05f,
                         .fromHz = 1800.0f,
                         .toHz = 1400.0f,
                         .gain = 0.6f,
                         .attack = 0.0005f,
                         .decay = 0.008f});
    synth::AddNoise(out, {.duration = 0.02f,
                          .gain = 0.3f,
                          .attack = 0.0005f,
                          .decay = 0.003f,
                          .lowPassHz = 8000.0f,
                          .seed = 5});
    return Finish("click", out);
}

engine::AudioClipPtr MakeVoilaFanfare() {
    // C major climbing to the octave; the last note holds while the chord rings under it.
    constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.50f};
    constexpr float kStep = 0.11f;
    Buffer left = synth::Silence(1.3f), right = synth::Silence(1.3f);
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // The notes start at 0, 0.11, 0.22 and 0.33 s, and the last one is held for the remaining
        // 0.97 s.
        const float at = kStep * static_cast<float>(i);
        // Each note gets a buffer of its own, since it is mixed into the two sides with different
        // gains.
        Buffer note = synth::Silence(1.3f);
        synth::AddTone(note, {.start = at,
                              .duration = last ? 1.3f - at : 0.5f,
                              .fromHz = kNotes[i],
                              .toHz = kNotes[i],
                              .gain = 0.5f,
                              .attack = 0.01f,
                              .decay = last ? 0.45f : 0.18f,
                              .vibratoHz = last ? 5.5f : 0.0f,
                              .vibratoDepth = 0.004f,
                              .partials = HornPartials()});
        // Runs 0.3, 0.43, 0.57, 0.7. The two gains add up to 1, so no note is wholly on one side.
        const float pan = 0.3f + 0.4f * static_cast<float>(i) / 3.0f;  // 0 left, 1 right
        synth::MixInto(left, note, 1.0f - pan);
        synth::MixInto(right, note, pan);
    }
    // Both channels go into one call so that they share one factor. Levelling them separately
    // would change the balance that the panning set.
    synth::Normalize({&left, &right}, kPeak);
    for (Buffer* channel : {&left, &right}) synth::FadeEdges(*channel, 0.002f, 0.02f);
    return synth::ToClip("voila", {&left, &right});
}

engine::AudioClipPtr MakeSound(SoundId id) {
    switch (id) {
        case SoundId::Pop:
            return MakePop();
        case SoundId::Ting:
            return MakeTing();
        case SoundId::Whoosh:
            return MakeWhoosh();
        case SoundId::CashRegister:
            return MakeCashRegister();
        case SoundId::Click:
            return MakeClick();
        case SoundId::Voila:
            return MakeVoilaFanfare();
    }
    // Reached just for a value that is not one of the enumerators.
    return nullptr;
}

namespace {

// Indexed by the value of SoundId, so the order must match the enum. A new sound needs a key here
// and a case in MakeSound; the count and the array type follow from this list.
constexpr const char* kKeys[] = {"sound/pop",           "sound/ting",  "sound/whoosh",
                                 "sound/cash_register", "sound/click", "sound/voila"};
constexpr std::size_t kSoundCount = std::size(kKeys);
using EverySound = std::array<engine::AudioClipPtr, kSoundCount>;

std::future<EverySound>& SoundsBeingMade() {
    // Holds no result until MakeSoundsInBackground assigns one. A future from std::async waits for
    // its task when destroyed, so leaving the program early still waits for the worker.
    static std::future<EverySound> made;
    return made;
}

// The worker's clips go on the cache's shelves on the main thread, the cache's only thread.
void ShelveSoundsMadeInBackground() {
    std::future<EverySound>& pending = SoundsBeingMade();
    // False before the worker is started and again after get, so the clips are shelved once and
    // later calls return at once.
    if (!pending.valid()) return;
    // Waits for the whole set, even when the caller wants a single sound. An exception from the
    // worker is thrown again here.
    const EverySound made = pending.get();
    for (std::size_t i = 0; i < kSoundCount; ++i) Cache().Sound(kKeys[i], [&] { return made[i]; });
}

}  // namespace

void MakeSoundsInBackground() {
    static bool started = false;
    if (started) return;
    started = true;
    // The async policy forces a separate thread; a deferred task would do all its work inside get,
    // in the frame it is meant to spare. The worker fills a local array and shares nothing until
    // the future delivers it.
    SoundsBeingMade() = std::async(std::launch::async, [] {
        EverySound made;
        for (std::size_t i = 0; i < kSoundCount; ++i) made[i] = MakeSound(static_cast<SoundId>(i));
        return made;
    });
}

engine::AudioClipPtr GetSound(SoundId id) {
    // Has to come before the lookup, or a sound the worker already has would be made a second
    // time. If no worker was started this does nothing, and the maker below serves as the
    // fallback.
    ShelveSoundsMadeInBackground();
    return Cache().Sound(kKeys[static_cast<int>(id)], [id] { return MakeSound(id); });
}

}  // namespace content
