// Screen captures at moments of game time: taken after the first tick that reaches them, all
// those due at once from one picture, and a failed write reported with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/png.h"
#include "engine/render/screen_capture.h"
#include "engine/time.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class RenderCaptureTest : public RenderFixture {
  protected:
    void SetUp() override {
        // A skip inside the base SetUp returns from that function alone, so the folder is still
        // made. The test body is then left out, and TearDown still removes the folder.
        RenderFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("loomique_capture_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderFixture::TearDown();
    }

    std::optional<engine::Texture> Read(const std::filesystem::path& path) {
        // Binary mode keeps the bytes as written where text mode would translate line ends. A file
        // that cannot be opened gives an empty vector, which goes to the decoder like any other.
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        return engine::DecodePng(bytes);
    }

    std::filesystem::path folder;
};

TEST_F(RenderCaptureTest, TakesEachCaptureAfterTheFirstTickThatReachesIt) {
    // With no target texture the camera draws to the screen, which is what gets captured. Nothing
    // else is in the scene, so the centre pixel is the red background.
    AddCamera(nullptr, Vec4(1, 0, 0, 1));
    // Listed out of time order on purpose: the latest one comes first and must not hold back the
    // two before it.
    engine::ScreenCapture capture(
        {{1.0, folder / "late.png"}, {0.05, folder / "a.png"}, {0.06, folder / "b.png"}});
    std::string error;
    Frame(2);  // 0.04 s
    // Having nothing due counts as success.
    ASSERT_TRUE(capture.TakeDue(engine::Time::timeAsDouble(), renderer(), &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "a.png"));
    Frame();  // 0.06 s: both earlier ones are due
    ASSERT_TRUE(capture.TakeDue(engine::Time::timeAsDouble(), renderer(), &error)) << error;
    for (const char* name : {"a.png", "b.png"}) {
        const std::optional<engine::Texture> picture = Read(folder / name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width(), 540);
        EXPECT_EQ(picture->height(), 960);
        EXPECT_TRUE(Near(PixelAt(*picture, 0.5f, 0.5f), Vec4(1, 0, 0, 1)));
    }
    // Captures that were taken leave the list, so just the one at 1.0 s remains.
    ASSERT_EQ(capture.pending().size(), 1u);
    EXPECT_EQ(capture.pending()[0].path, folder / "late.png");
}

TEST_F(RenderCaptureTest, FailedWriteNamesTheCaptureAndTheReason) {
    // The folder "gone" is never created, so the file cannot be written. Time 0 makes the capture
    // due on the first frame.
    engine::ScreenCapture capture({{0.0, folder / "gone" / "shot.png"}});
    Frame();
    std::string error;
    EXPECT_FALSE(capture.TakeDue(engine::Time::timeAsDouble(), renderer(), &error));
    EXPECT_NE(error.find("capture at 0 s"), std::string::npos) << error;
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
    // A failed capture is dropped as well, so it is not tried again on later ticks.
    EXPECT_TRUE(capture.pending().empty());
}

}  // namespace
}  // namespace render_test
