// The --frame-report file: each scene's frame count and the p50, p99 and worst of its frames'
// wall, logic, physics, drawing and present times, in milliseconds.
#pragma once
#include <filesystem>
#include <string>

#include "engine/frame_report.h"

namespace app {

// {"unit": "ms", "scenes": [{"scene": "Shop", "frames": 812,
//   "wall": {"p50": .., "p99": .., "worst": ..}, "logic": {..}, "physics": {..},
//   "drawing": {..}, "present": {..}}, ...]}
std::string FrameReportJson(const engine::FrameReport& report);

// Written to a temporary name and renamed, so a reader never sees half a report. False with a
// one-line reason in *error.
bool WriteFrameReport(const engine::FrameReport& report, const std::filesystem::path& path,
                      std::string* error);

// One info line per scene in the log.
void LogFrameSummaries(const engine::FrameReport& report);

}  // namespace app
