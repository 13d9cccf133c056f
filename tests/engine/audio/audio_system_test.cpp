// The audio system against a recording device: what reaches the device when sources play,
// change volume, stop, finish or are destroyed, and how the global volume reaches it.
#include <gtest/gtest.h>

#include "audio_test_support.h"

namespace engine_test {
namespace {

using engine::AudioSource;
using engine::Ref;

// Adds a recording device to the engine each test gets, so a test acts on sources and then reads
// the device's lists. Play and Stop calls show up there at once, while a playing source's volume
// change, a clip's end and the results of destruction are read after a Step. The audio system owns
// the device, so this pointer is good only until the engine is torn down.
class DeviceAudioTest : public AudioTest {
  protected:
    void SetUp() override {
        // The base resets the global volume first, because a new system passes the current one to
        // its device as soon as it is added.
        AudioTest::SetUp();
        device = AddRecordingSystem();
    }
    RecordingAudioDevice* device = nullptr;
};

TEST_F(DeviceAudioTest, PlayHandsTheDeviceTheClipAndHowToPlayIt) {
    const engine::AudioClipPtr clip = SilentClip(0.5f);
    AudioSource* source = AddSource(clip);
    source->volume = 0.8f;
    source->pitch = 1.5f;
    source->loop = true;
    source->Play();
    // The source's volume carries over to the one-shot, 0.5 x 0.8 = 0.4, but its loop flag does
    // not.
    source->PlayOneShot(SilentClip(0.2f), 0.5f);

    ASSERT_EQ(device->played.size(), 2u);
    EXPECT_EQ(device->played[0].clip, clip);
    EXPECT_FLOAT_EQ(device->played[0].pitch, 1.5f);
    EXPECT_FLOAT_EQ(device->played[0].volume, 0.8f);
    EXPECT_TRUE(device->played[0].loop);
    EXPECT_FLOAT_EQ(device->played[1].volume, 0.4f) << "the one-shot's scale times the source's";
    EXPECT_FALSE(device->played[1].loop);
    EXPECT_EQ(system()->voiceCount(), 2u);
}

TEST_F(DeviceAudioTest, PlayAgainRestartsTheClipButLeavesOneShotsRinging) {
    AudioSource* source = AddSource(SilentClip(0.5f));
    source->Play();
    source->PlayOneShot(SilentClip(0.5f));
    source->Play();
    // Index 0 is the first Play, 1 the one-shot and 2 the second Play, which replaces only voice
    // 0.
    ASSERT_EQ(device->played.size(), 3u);
    EXPECT_TRUE(device->WasStopped(device->played[0].voice));
    EXPECT_FALSE(device->WasStopped(device->played[1].voice));

    source->Stop();
    EXPECT_TRUE(device->WasStopped(device->played[1].voice));
    EXPECT_TRUE(device->WasStopped(device->played[2].voice));
    EXPECT_EQ(system()->voiceCount(), 0u);
}

TEST_F(DeviceAudioTest, VolumeChangesWhilePlayingReachTheDeviceOnTheNextTick) {
    // One second of clip outlasts the three ticks below (0.06 s), so the voice is still there for
    // each volume check.
    AudioSource* source = AddSource(SilentClip(1.0f));
    source->Play();
    Step();
    EXPECT_TRUE(device->volumes.empty()) << "nothing changed";
    source->volume = 0.25f;
    Step();
    ASSERT_EQ(device->volumes.size(), 1u);
    EXPECT_EQ(device->volumes[0].first.serial, device->played[0].voice.serial);
    EXPECT_FLOAT_EQ(device->volumes[0].second, 0.25f);
    source->volume = 7.0f;
    Step();
    EXPECT_FLOAT_EQ(device->volumes.back().second, 1.0f) << "clamped to full";
}

TEST_F(DeviceAudioTest, FinishedVoicesAreForgottenWithoutStoppingThem) {
    AudioSource* source = AddSource(SilentClip(0.1f));
    source->Play();
    // Four ticks of 0.02 s reach 0.08 s of the 0.1 s clip and the fifth completes it. The
    // recording device never signals an end, so the voice has to be dropped on elapsed time.
    Step(4);
    EXPECT_EQ(system()->voiceCount(), 1u);
    Step();
    EXPECT_EQ(system()->voiceCount(), 0u);
    EXPECT_TRUE(device->stopped.empty());
}

TEST_F(DeviceAudioTest, DestroyingAPlayingSourceStopsItsVoices) {
    AudioSource* looping = AddSource(SilentClip(0.5f));
    looping->loop = true;
    looping->Play();
    AudioSource* component = AddSource(SilentClip(0.5f));
    component->PlayOneShot(SilentClip(0.5f));
    AudioSource* immediate = AddSource(SilentClip(0.5f));
    immediate->Play();

    engine::Destroy(&looping->gameObject());
    engine::Destroy(component);
    engine::DestroyImmediate(&immediate->gameObject());
    // Ticks run before the check so that stops which only arrive with a later tick are counted
    // too.
    Step(2);

    ASSERT_EQ(device->played.size(), 3u);
    for (const auto& played : device->played) EXPECT_TRUE(device->WasStopped(played.voice));
    EXPECT_EQ(system()->voiceCount(), 0u);
}

TEST_F(DeviceAudioTest, SceneLoadSilencesTheSceneButNotWhatIsKept) {
    engine().RegisterScene(0, "empty", [] {});
    // Held through a Ref because the load destroys this source: the Ref then tests false, where a
    // raw pointer would dangle. It is created before the kept one, so its voice is played[0].
    const Ref<AudioSource> scene = AddSource(SilentClip(2.0f), true);
    AudioSource* kept = AddSource(SilentClip(2.0f), true);
    engine::DontDestroyOnLoad(&kept->gameObject());
    engine().LoadNow(0);
    Step();

    EXPECT_TRUE(device->WasStopped(device->played[0].voice));
    EXPECT_FALSE(device->WasStopped(device->played[1].voice));
    EXPECT_FALSE(scene);
    EXPECT_TRUE(kept->isPlaying());
}

TEST_F(DeviceAudioTest, EngineTeardownWithSoundsPlayingIsSafe) {
    AudioSource* source = AddSource(SilentClip(0.5f));
    source->loop = true;
    source->Play();
    source->PlayOneShot(SilentClip(0.5f));
    // One tick uses 0.02 s of the 0.5 s one-shot, so both voices are live when the test body ends.
    Step();
    // The fixture tears the engine down with both still sounding.
}

TEST_F(AudioTest, GlobalVolumeReachesTheDeviceFromTheStartAndOnEveryChange) {
    // Set before any system exists, which is why this test uses the plain fixture and adds the
    // device itself.
    engine::Audio::SetGlobalVolume(0.3f);
    RecordingAudioDevice* device = AddRecordingSystem();
    ASSERT_EQ(device->masterVolumes.size(), 1u);
    EXPECT_FLOAT_EQ(device->masterVolumes[0], 0.3f);

    engine::Audio::SetGlobalVolume(0.0f);
    engine::Audio::SetGlobalVolume(2.0f);
    // No tick runs in between, so each change must arrive within the call, with 2.0 already
    // clamped to 1.0.
    EXPECT_EQ(device->masterVolumes, (std::vector<float>{0.3f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(system()->masterVolume(), 1.0f);
}

TEST_F(AudioTest, GlobalVolumeIsFollowedWithoutADeviceAndSafeOnceTheSystemIsGone) {
    engine().AddSystem(std::make_unique<engine::AudioSystem>(nullptr));
    engine::Audio::SetGlobalVolume(0.5f);
    EXPECT_FLOAT_EQ(system()->masterVolume(), 0.5f);
    // The fixture calls TearDown again afterwards; resetting the emptied engine does nothing then,
    // and the 0.7 set below is cleared. From here on system() must not be used, as there is no
    // engine to ask.
    TearDown();  // the system goes with the engine; the sink must not call into it after
    engine::Audio::SetGlobalVolume(0.7f);
    EXPECT_FLOAT_EQ(engine::Audio::GlobalVolume(), 0.7f);
}

}  // namespace
}  // namespace engine_test
