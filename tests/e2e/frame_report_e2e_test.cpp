// --frame-report: the real binary's frame times per scene, written at quit.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/game_process.h"

using testing_support::RunLoomique;
using testing_support::TempDir;

namespace {

// Runs the game once for 120 headless frames, then checks the JSON report against the run's own
// stderr. ReadJson parses with exceptions off, so a missing or broken file comes back as a
// discarded value, which the is_object check turns into a plain failure. The test then walks the
// scenes, adding up their frames and checking the figures of each part.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(FrameReportEndToEnd, EveryFrameIsCountedUnderItsSceneWithEachPart) {
    TempDir dir;
    const auto report = dir.path() / "frames.json";
    const auto run =
        RunLoomique({"--headless", "--fixed-dt", "0.02", "--data-dir", dir.str(), "--log-level",
                     "info", "--max-frames", "120", "--frame-report", report.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json r = ReadJson(report);
    ASSERT_TRUE(r.is_object()) << "not JSON";
    EXPECT_EQ(r.value("unit", ""), "ms");
    ASSERT_TRUE(r["scenes"].is_array());
    std::size_t frames = 0;
    std::vector<std::string> names;
    for (const auto& scene : r["scenes"]) {
        names.push_back(scene.value("scene", ""));
        frames += scene.value("frames", std::size_t{0});
        for (const char* part : {"wall", "logic", "physics", "drawing", "present"})
            for (const char* figure : {"p50", "p99", "worst"}) {
                SCOPED_TRACE(names.back() + " " + part + " " + figure);
                // The type is asserted first because get<double> throws on a string or null.
                ASSERT_TRUE(scene[part][figure].is_number());
                EXPECT_GE(scene[part][figure].get<double>(), 0.0);
            }
        EXPECT_LE(scene["wall"]["p50"].get<double>(), scene["wall"]["p99"].get<double>());
        EXPECT_LE(scene["wall"]["p99"].get<double>(), scene["wall"]["worst"].get<double>());
        // The line the log gets for the scene.
        EXPECT_NE(run.err.find(names.back() + ": "), std::string::npos) << run.err;
    }
    // The counts of the scenes must add up to --max-frames, so a frame left out or counted under
    // two scenes shows here.
    EXPECT_EQ(frames, 120u);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Splash");
    EXPECT_FALSE(std::filesystem::exists(report.string() + ".tmp"));
}

}  // namespace
