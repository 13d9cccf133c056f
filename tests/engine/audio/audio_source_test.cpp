// Audio sources without a sound device: the dummy driver leaves the system silent, and a
// source's isPlaying still follows its clip's length in unscaled time.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/test_log.h"
#include "engine/time.h"

namespace engine_test {
namespace {

using engine::AudioSource;

class SilentAudioTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        engine().AddSystem(std::make_unique<engine::AudioSystem>());
    }
    // As a member it is constructed before SetUp runs, so the driver is already chosen when the
    // audio system is created there.
    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SilentAudioTest, DummyDriverLeavesTheSystemWithoutADevice) {
    ASSERT_TRUE(system());
    EXPECT_FALSE(system()->hasDevice());
    EXPECT_TRUE(Logged("audio: no sound device"));
}

// The tick counts follow from clip length divided by pitch. They fit a tick of 0.02 s: a 0.5 s
// clip at pitch 2 lasts 0.25 s, so it still plays after 12 ticks (0.24 s) and has ended after 13
// (0.26 s).
struct LengthCase {
    const char* name;
    float pitch;
    int ticksStillPlaying;  // of kFrame each; one more tick and it has ended
};

// GoogleTest finds this by argument type, so it must stay in the namespace of LengthCase. Failures
// then show the case's name instead of its raw bytes.
void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds only the parameter interface, because the fixture already derives from testing::Test and
// TestWithParam would bring in a second copy of it.
class PlayLengthTest : public SilentAudioTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(PlayLengthTest, PlaysForTheClipsLengthAtItsPitch) {
    AudioSource* source = AddSource(SilentClip(0.5f));
    source->pitch = GetParam().pitch;
    Step(3);  // the clock need not start at zero
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Step(GetParam().ticksStillPlaying);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
}

// The last case shows the pitch's lower limit: 250 ticks are 5 s, which is 0.5 s at pitch 0.1.
// Taken literally, 0.01 would last 50 s.
INSTANTIATE_TEST_SUITE_P(Pitches, PlayLengthTest,
                         ::testing::Values(LengthCase{"AsRecorded", 1.0f, 24},
                                           LengthCase{"TwiceAsFast", 2.0f, 12},
                                           LengthCase{"HalfSpeed", 0.5f, 49},
                                           LengthCase{"BelowTheLowestPitch", 0.01f, 249}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SilentAudioTest, TimeScaleZeroDoesNotHoldSoundsBack) {
    AudioSource* source = AddSource(SilentClip(0.1f));
    engine::Time::timeScale = 0.0f;
    source->Play();
    Step(4);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
}

// Fifty ticks are about ten times the clip's length, so only looping can keep it playing.
TEST_F(SilentAudioTest, LoopPlaysUntilStopped) {
    AudioSource* source = AddSource(SilentClip(0.1f));
    source->loop = true;
    source->Play();
    Step(50);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

// The one-shot needs 15 ticks and the clip, started after 5, ends at 10. At that point only the
// one-shot can keep isPlaying true, and Stop has to end it as well.
TEST_F(SilentAudioTest, OneShotsCountAsPlayingAndStopEndsThem) {
    AudioSource* source = AddSource(SilentClip(0.1f));
    source->PlayOneShot(SilentClip(0.3f), 0.5f);
    Step(5);
    EXPECT_TRUE(source->isPlaying());
    source->Play();
    Step(5);
    EXPECT_TRUE(source->isPlaying()) << "the one-shot outlasts the clip";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

// The second argument of AddSource asks for play on awake. No tick runs before the checks, so the
// eager source must have started by the time AddSource returns.
TEST_F(SilentAudioTest, PlayOnAwakeStartsOnceTheBuildIsWired) {
    AudioSource* eager = AddSource(SilentClip(0.5f), true);
    AudioSource* patient = AddSource(SilentClip(0.5f), false);
    EXPECT_TRUE(eager->isPlaying());
    EXPECT_FALSE(patient->isPlaying());
}

// Covers a missing clip, a default-built clip, a disabled source and an inactive object. No tick
// passes in between, so a false here means the play was refused, not that it ran out.
TEST_F(SilentAudioTest, NothingToPlayOrNowhereToPlayStaysSilent) {
    AudioSource* empty = AddSource(nullptr);
    empty->Play();
    empty->PlayOneShot(nullptr);
    empty->PlayOneShot(std::make_shared<engine::AudioClip>());
    EXPECT_FALSE(empty->isPlaying());

    AudioSource* disabled = AddSource(SilentClip(0.5f));
    disabled->setEnabled(false);
    disabled->Play();
    disabled->PlayOneShot(SilentClip(0.5f));
    EXPECT_FALSE(disabled->isPlaying());

    AudioSource* hidden = AddSource(SilentClip(0.5f));
    hidden->gameObject().SetActive(false);
    hidden->Play();
    EXPECT_FALSE(hidden->isPlaying());
}

TEST_F(SilentAudioTest, DisablingOrDeactivatingAPlayingSourceStopsIt) {
    AudioSource* disabled = AddSource(SilentClip(0.5f), true);
    AudioSource* deactivated = AddSource(SilentClip(0.5f), true);
    disabled->setEnabled(false);
    deactivated->gameObject().SetActive(false);
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_FALSE(deactivated->isPlaying());
    // The voices must be gone from the system too, beyond the sources merely reporting that they
    // stopped.
    EXPECT_EQ(system()->voiceCount(), 0u);

    deactivated->gameObject().SetActive(true);
    EXPECT_TRUE(deactivated->isPlaying()) << "it plays on waking again";
}

// Built on the plain fixture, which skips the SetUp that adds the audio system. The timing matches
// the silent system's: 0.1 s ends on the fifth tick. The closing Destroy and Step take a source
// through its removal with no system to turn to.
TEST_F(AudioTest, SourcesKeepTimeWithoutAnAudioSystem) {
    AudioSource* source = AddSource(SilentClip(0.1f));
    source->Play();
    Step(4);
    EXPECT_TRUE(source->isPlaying());
    Step();
    EXPECT_FALSE(source->isPlaying());
    engine::Destroy(&source->gameObject());
    Step();
}

}  // namespace
}  // namespace engine_test
