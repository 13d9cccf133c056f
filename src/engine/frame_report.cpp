/*
 * Collects frame times per scene and boils them down to percentiles. Add files each frame under
 * its scene, Summaries runs SpreadOf once for each timed part, and SummaryLine prints one summary
 * with seconds turned into milliseconds. Parts are ranked independently, so the p99 values on a
 * line may come from different frames and need not add up to the wall p99.
 */
#include "engine/frame_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

TimeSpread SpreadOf(const std::vector<FrameTimes>& frames, double FrameTimes::*part) {
    std::vector<double> values;
    values.reserve(frames.size());
    for (const FrameTimes& f : frames) values.push_back(f.*part);
    TimeSpread s;
    s.p50 = Percentile(values, 50.0);
    s.p99 = Percentile(values, 99.0);
    s.worst = values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    return s;
}

}  // namespace

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Nearest rank picks a measured value instead of interpolating: of 10 values, p50 takes the
    // 5th and p99 rounds 9.9 up to the 10th, the largest.
    const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
    // The rank is at least 1, or a p of 0 would wrap the unsigned index.
    const std::size_t index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return values[std::min(index, values.size() - 1)];
}

void FrameReport::Add(const std::string& scene, const FrameTimes& times) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const SceneFrames& s) { return s.scene == scene; });
    if (it == scenes_.end()) it = scenes_.insert(scenes_.end(), SceneFrames{scene, {}});
    it->frames.push_back(times);
}

std::vector<SceneFrameSummary> FrameReport::Summaries() const {
    std::vector<SceneFrameSummary> out;
    for (const SceneFrames& s : scenes_) {
        SceneFrameSummary summary;
        summary.scene = s.scene;
        summary.frames = s.frames.size();
        summary.wall = SpreadOf(s.frames, &FrameTimes::wall);
        summary.logic = SpreadOf(s.frames, &FrameTimes::logic);
        summary.physics = SpreadOf(s.frames, &FrameTimes::physics);
        summary.drawing = SpreadOf(s.frames, &FrameTimes::drawing);
        summary.present = SpreadOf(s.frames, &FrameTimes::present);
        out.push_back(std::move(summary));
    }
    return out;
}

std::string SummaryLine(const SceneFrameSummary& s) {
    auto ms = [](double seconds) { return seconds * 1000.0; };
    char line[320];
    // Output longer than the buffer is cut off at 319 characters, which a very long scene name can
    // cause.
    std::snprintf(line, sizeof line,
                  "%s: %zu frames, wall p50 %.2f ms, p99 %.2f ms, worst %.2f ms (p99 logic %.2f, "
                  "physics %.2f, drawing %.2f, present %.2f ms)",
                  s.scene.c_str(), s.frames, ms(s.wall.p50), ms(s.wall.p99), ms(s.wall.worst),
                  ms(s.logic.p99), ms(s.physics.p99), ms(s.drawing.p99), ms(s.present.p99));
    return line;
}

}  // namespace engine
