// The synthesized sound effects: their format and length, their level, and edges that fade to
// silence so they never click.
#include "content/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/content_cache.h"

namespace content_test {
namespace {

using content::SoundId;

// Synthesizes each sound effect and measures its 16-bit samples as fractions of full scale. A
// table of sounds drives the checks on format, loudness, edges and repeatability. Two further
// tests cover the shared cache and the stereo movement of the fanfare, whose samples alternate
// left and right.
constexpr float kFullScale = 32767.0f;

float Peak(const engine::AudioClip& clip) {
    int peak = 0;
    // Widening to int before abs matters for -32768, whose positive value does not fit in 16 bits.
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / kFullScale;
}

// Loudest of the first (or last) frames, as a fraction of full scale.
float EdgeLevel(const engine::AudioClip& clip, bool atEnd, int frames) {
    // A frame holds one sample per channel, so 22 frames of a stereo clip are 44 samples.
    const auto n = static_cast<std::size_t>(frames * clip.channels);
    int loudest = 0;
    for (std::size_t i = 0; i < n && i < clip.samples.size(); ++i) {
        // At the end the index walks backwards from the last sample; the bound on i keeps it from
        // passing the start of a short clip.
        const std::size_t at = atEnd ? clip.samples.size() - 1 - i : i;
        loudest = std::max(loudest, std::abs(static_cast<int>(clip.samples[at])));
    }
    return static_cast<float>(loudest) / kFullScale;
}

struct SoundCase {
    SoundId id;
    std::string name;
    int channels;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

const SoundCase kSounds[] = {
    {SoundId::Pop, "pop", 1},       {SoundId::Ting, "ting", 1},
    {SoundId::Whoosh, "whoosh", 1}, {SoundId::CashRegister, "cash_register", 1},
    {SoundId::Click, "click", 1},   {SoundId::Voila, "voila", 2},
};

class SoundTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundTest, IsAShortCleanClip) {
    const engine::AudioClipPtr clip = content::MakeSound(GetParam().id);
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->IsValid());
    EXPECT_EQ(clip->name, GetParam().name);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_EQ(clip->channels, GetParam().channels);
    EXPECT_GE(clip->length(), 0.1f);
    EXPECT_LE(clip->length(), 1.5f);
    EXPECT_LE(Peak(*clip), 0.9f);
    EXPECT_GE(Peak(*clip), 0.5f) << "too quiet to hear over the music";
    // The very first and last frames must be near zero, as a jump from silence is heard as a
    // click.
    EXPECT_LE(EdgeLevel(*clip, false, 1), 0.01f);
    EXPECT_LE(EdgeLevel(*clip, true, 1), 0.01f);
    // Half a millisecond in from each edge it is still barely above silence.
    EXPECT_LE(EdgeLevel(*clip, false, 22), 0.25f);
    // The limit is tighter here than at the start, where a sharp attack may already be rising.
    EXPECT_LE(EdgeLevel(*clip, true, 22), 0.05f);
}

TEST_P(SoundTest, IsTheSameEveryTimeItIsMade) {
    EXPECT_EQ(content::MakeSound(GetParam().id)->samples,
              content::MakeSound(GetParam().id)->samples);
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundTest, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return info.param.name; });

TEST(SoundCacheTest, GetSoundSharesOneClipPerSound) {
    // The cache is shared by the whole process, so it is emptied first to be free of earlier tests
    // and again at the end to leave nothing behind.
    content::Cache().Clear();
    const engine::AudioClipPtr pop = content::GetSound(SoundId::Pop);
    EXPECT_EQ(content::GetSound(SoundId::Pop), pop);
    EXPECT_NE(content::GetSound(SoundId::Click), pop);
    EXPECT_TRUE(content::Cache().Contains("sound/pop"));
    content::Cache().Clear();
}

TEST(SoundStereoTest, FanfareClimbsFromLeftToRight) {
    const engine::AudioClipPtr voila = content::MakeVoilaFanfare();
    // Energy of each channel over the first note and over the held last one.
    auto energy = [&](int channel, float from, float to) {
        double sum = 0.0;
        // Times become frame numbers at 44100 per second, so 0.1 s ends before frame 4410. The
        // clip must last as long as the latest time asked for, because the index is not checked.
        for (int f = static_cast<int>(from * 44100); f < static_cast<int>(to * 44100); ++f) {
            // Double is needed: a single squared sample can reach about 1.07 billion, and
            // thousands of them are added.
            const double s = voila->samples[static_cast<std::size_t>(f * 2 + channel)];
            sum += s * s;
        }
        return sum;
    };
    // Both channels are compared over the same time span, so the result depends on their balance
    // and not on how loud the note is.
    EXPECT_GT(energy(0, 0.0f, 0.1f), energy(1, 0.0f, 0.1f));
    EXPECT_LT(energy(0, 0.4f, 1.0f), energy(1, 0.4f, 1.0f));
}

}  // namespace
}  // namespace content_test
