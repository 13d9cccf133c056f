// The SDL2_mixer backend on SDL's file-writing "disk" driver, which stands in for a sound card:
// clips of either layout and any pitch convert and play, and clips may go while the device lives.
#include "engine/audio/sdl_mixer_device.h"

#include <SDL2/SDL_log.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "audio_test_support.h"
#include "engine/test_log.h"

namespace engine_test {
namespace {

// SDL's own messages go to the test log while the device is open, as the platform log's.
void ToTestLog(void*, int, SDL_LogPriority priority, const char* message) {
    TestLog().Write(
        priority >= SDL_LOG_PRIORITY_WARN ? platform::LogLevel::Warn : platform::LogLevel::Info,
        std::string("SDL: ") + message);
}

class SdlMixerDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_LogGetOutputFunction(&sdlOutput_, &sdlOutputData_);
        SDL_LogSetOutputFunction(ToTestLog, nullptr);
        std::string whyNot;
        device_ = engine::OpenSdlMixerDevice(&whyNot);
        if (!device_) GTEST_SKIP() << "no disk audio driver: " << whyNot;
        // SDL's notices show the file-writing driver, not a sound card, is in use, and writes to
        // this process's own file.
        EXPECT_TRUE(Logged("disk i/o audio driver"));
        EXPECT_TRUE(Logged(output_));
    }
    void TearDown() override {
        device_.reset();
        SDL_LogSetOutputFunction(sdlOutput_, sdlOutputData_);
        std::filesystem::remove(output_);
    }

    // One file per process, as ctest runs these side by side.
    std::string output_ =
        ::testing::TempDir() + "loomique_disk_audio_" + std::to_string(::getpid()) + ".raw";
    ScopedEnv driver_{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file_{"SDL_DISKAUDIOFILE", output_.c_str()};
    std::unique_ptr<engine::AudioDevice> device_;
    SDL_LogOutputFunction sdlOutput_ = nullptr;
    void* sdlOutputData_ = nullptr;
};

TEST_F(SdlMixerDeviceTest, PlaysMonoAndStereoClipsAtAnyPitch) {
    const engine::AudioClipPtr mono = SilentClip(0.2f, 1, 22050);
    const engine::AudioClipPtr stereo = SilentClip(0.2f, 2);
    device_->SetMasterVolume(0.5f);
    const engine::AudioVoice a = device_->Play(mono, 1.0f, 0.5f, false);
    const engine::AudioVoice b = device_->Play(stereo, 2.0f, 1.0f, true);
    const engine::AudioVoice c = device_->Play(mono, 0.5f, 1.0f, false);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a.channel, b.channel);
    EXPECT_NE(b.channel, c.channel);
    device_->SetVolume(b, 0.1f);
    device_->Stop(b);
    device_->Stop(b);  // a second stop of the same voice does nothing
}

TEST_F(SdlMixerDeviceTest, ManyVoicesAtOnceStillPlay) {
    const engine::AudioClipPtr clip = SilentClip(0.5f);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(device_->Play(clip, 1.0f, 1.0f, true)) << i;
}

TEST_F(SdlMixerDeviceTest, ClipsThatAreGoneAreLetGoAndEmptyOnesRefused) {
    for (int i = 0; i < 5; ++i) {
        engine::AudioClipPtr passing = SilentClip(0.1f);
        EXPECT_TRUE(device_->Play(passing, 1.0f, 1.0f, false));
    }
    EXPECT_TRUE(device_->Play(SilentClip(0.1f), 1.0f, 1.0f, false));
    EXPECT_FALSE(device_->Play(nullptr, 1.0f, 1.0f, false));
    EXPECT_FALSE(device_->Play(std::make_shared<engine::AudioClip>(), 1.0f, 1.0f, false));
}

}  // namespace
}  // namespace engine_test
