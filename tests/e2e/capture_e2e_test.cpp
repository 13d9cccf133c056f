// Screen pictures of the running game, headless with drawing on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/png.h"
#include "support/game_process.h"

using testing_support::RunLoomique;
using testing_support::TempDir;

namespace {

// A missing file is not reported here: the stream yields no bytes and the decoder is handed an
// empty list. Callers must test the result before they use the picture.
std::optional<engine::Texture> ReadPicture(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterator keeps every byte, where a formatted read would skip those that
    // look like white space and spoil the PNG. The braces also keep the line from being read as a
    // function declaration.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return engine::DecodePng(bytes);
}

// Distinct colours on a coarse grid: a blank or single-colour picture has one or two.
std::size_t ColoursSeen(const engine::Texture& t) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < t.height(); y += 16)
        for (int x = 0; x < t.width(); x += 16) {
            const engine::Vec4 c = t.GetPixel(x, y);
            // Keeps eight bits of each channel, so shades that differ by a single step count
            // apart. A 540 x 960 picture gives 34 x 60 = 2040 samples.
            seen.insert(static_cast<std::uint32_t>(c.r * 255) << 16 |
                        static_cast<std::uint32_t>(c.g * 255) << 8 |
                        static_cast<std::uint32_t>(c.b * 255));
        }
    return seen.size();
}

TEST(CaptureEndToEnd, TheShopIsCapturedAtTheWindowSizeAndIsNotBlank) {
    TempDir dir;
    const auto shop = dir.path() / "shop.png";
    const auto run = RunLoomique({"--headless", "--fixed-dt", "0.0166", "--data-dir", dir.str(),
                                  "--log-level", "warn", "--autoplay", "launch,wait:2,quit",
                                  "--capture", "6=" + shop.string()});
    // Exit code 4 means that no GL context could be made. This has to come before the check for 0,
    // or a machine without one would fail the test instead of skipping it.
    if (run.exitCode == 4) GTEST_SKIP() << "no GL context here: " << run.err;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto picture = ReadPicture(shop);
    ASSERT_TRUE(picture) << "no readable PNG at " << shop;
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 960);
    EXPECT_GT(ColoursSeen(*picture), 8u) << "the picture is blank";
}

TEST(CaptureEndToEnd, ACaptureTheRunNeverReachedIsReported) {
    TempDir dir;
    // Three frames of 0.02 s cover 0.06 s of play, so the mark of 50 is never reached.
    const auto run =
        RunLoomique({"--headless", "--fixed-dt", "0.02", "--data-dir", dir.str(), "--max-frames",
                     "3", "--capture", "50=" + (dir.path() / "late.png").string()});
    if (run.exitCode == 4) GTEST_SKIP() << "no GL context here: " << run.err;
    // A capture that was not taken leaves the run successful: it is told on the error stream, and
    // no file may be left at its path.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("not taken"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "late.png"));
}

TEST(CaptureEndToEnd, ACaptureOntoAnExistingPipeIsRefusedWithExit5) {
    TempDir dir;
    const auto pipe = dir.path() / "shot.png";
    // Nothing reads from this pipe, so a plain open for writing would block and the run would hang
    // rather than exit. Without the pipe the run would just write a picture, hence the hard stop.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto run = RunLoomique({"--headless", "--fixed-dt", "0.02", "--data-dir", dir.str(),
                                  "--max-frames", "10", "--capture", "0=" + pipe.string()});
    if (run.exitCode == 4) GTEST_SKIP() << "no GL context here: " << run.err;
    EXPECT_EQ(run.exitCode, 5) << run.err;
    EXPECT_NE(run.err.find(pipe.string()), std::string::npos) << run.err;
    // Writing a new file and renaming it over the path would pass for success but destroy the
    // pipe, so its kind is checked again after the run.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "the pipe was replaced by a picture";
}

// The readout sits in the bottom-left corner of the shop only when the launch asks for it.
TEST(CaptureEndToEnd, TheFrameRateShowsInTheCornerOnlyWithShowFps) {
    TempDir dir;
    // Index 0 holds the shop without the readout, index 1 the shop with it.
    std::optional<engine::Texture> pictures[2];
    for (int shown = 0; shown < 2; ++shown) {
        const auto path = dir.path() / ("shop" + std::to_string(shown) + ".png");
        // Both runs share the step, seed and plan, and each has its own data folder so that the
        // second does not start from what the first saved. The flag added below is then the one
        // setting meant to change the picture.
        std::vector<std::string> args = {"--headless",
                                         "--fixed-dt",
                                         "0.0166",
                                         "--seed",
                                         "3",
                                         "--log-level",
                                         "warn",
                                         "--data-dir",
                                         (dir.path() / std::to_string(shown)).string(),
                                         "--autoplay",
                                         "launch,wait:2,quit",
                                         "--capture",
                                         "6=" + path.string()};
        if (shown) args.push_back("--show-fps");
        const auto run = RunLoomique(args);
        if (run.exitCode == 4) GTEST_SKIP() << "no GL context here: " << run.err;
        ASSERT_EQ(run.exitCode, 0) << run.err;
        pictures[shown] = ReadPicture(path);
        ASSERT_TRUE(pictures[shown]) << "no readable PNG at " << path;
    }
    // Counts the pixels that differ between the two pictures in a box whose far edges are left
    // out. Row 0 is the bottom row, so small y values mean the bottom of the screen.
    const auto changed = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Vec4 d = pictures[0]->GetPixel(x, y) - pictures[1]->GetPixel(x, y);
                // Alpha is dropped, and a colour distance up to 0.05 counts as equal, which lets
                // slight rounding differences through.
                count += glm::length(engine::Vec3(d)) > 0.05f;
            }
        return count;
    };
    // The box is 170 wide and 24 high, 4080 pixels, of which more than 2040 must differ.
    EXPECT_GT(changed(10, 8, 180, 32), 170 * 24 / 2) << "no readout in the bottom-left corner";
    // From row 200 up, the full width must match. The rows between the readout and row 200 are
    // left out of both checks.
    EXPECT_EQ(changed(0, 200, 540, 960), 0) << "the readout reached past its corner";
}

}  // namespace
