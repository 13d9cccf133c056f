// The command line: what to run, where the data lives and how the loop is paced.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/screen_capture.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace app {

struct LaunchOptions {
    std::filesystem::path dataDir;  // empty: the default data folder
    bool headless = false;
    bool noRender = false;
    std::optional<float> fixedDt;
    std::optional<std::uint64_t> maxFrames;
    std::optional<double> maxSeconds;  // game time
    std::optional<std::string> autoplayPlan;
    std::optional<platform::TimePoint> now;
    std::vector<std::pair<std::string, std::int32_t>> setInts;
    std::vector<std::pair<std::string, std::string>> setTexts;
    bool dumpPrefs = false;
    std::vector<engine::CaptureRequest> captures;  // --capture SECONDS=PATH, as given
    std::optional<std::uint64_t> seed;
    platform::LogLevel logLevel = platform::LogLevel::Info;
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::filesystem::path> frameReport;  // JSON of each scene's frame times, at quit
    bool showFps = false;  // the frame-rate readout in the corner of the play scenes
};

struct ParsedCommandLine {
    std::optional<LaunchOptions> options;  // empty: exit with exitCode after printing message
    int exitCode = 0;
    std::string message;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// "KEY=VALUE" split at the first '='; empty when there is no '=' or no key.
std::optional<std::pair<std::string, std::string>> SplitAssignment(const std::string& text);
std::optional<std::int32_t> ParseInt32(const std::string& text);

}  // namespace app
