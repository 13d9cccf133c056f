// Wall-clock cost of each frame, kept per scene, so a run can say whether every scene fits its
// frame budget. Times are real seconds, never game time: a fixed-step run is measured too.
#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace engine {

// One frame's parts. Logic is whatever the frame spent outside physics, drawing and presenting
// (input, behaviours, routines, animation, scene loads, the scripted player), so the parts add up
// to the wall time.
struct FrameTimes {
    double wall = 0.0;
    double logic = 0.0;
    double physics = 0.0;
    double drawing = 0.0;
    double present = 0.0;
};

struct TimeSpread {
    double p50 = 0.0;
    double p99 = 0.0;
    double worst = 0.0;
};

struct SceneFrameSummary {
    std::string scene;
    std::size_t frames = 0;
    TimeSpread wall, logic, physics, drawing, present;
};

class FrameReport {
  public:
    void Add(const std::string& scene, const FrameTimes& times);
    // Scenes in the order they were first seen; a scene visited twice is summed over both visits.
    std::vector<SceneFrameSummary> Summaries() const;
    bool empty() const { return scenes_.empty(); }

  private:
    struct SceneFrames {
        std::string scene;
        std::vector<FrameTimes> frames;
    };
    std::vector<SceneFrames> scenes_;
};

// Nearest-rank percentile (0 < p <= 100) of the values; 0 for none.
double Percentile(std::vector<double> values, double p);

// "Shop: 812 frames, wall p50 3.1 ms, p99 6.0 ms, worst 41.2 ms (logic ..., physics ..., ...)"
std::string SummaryLine(const SceneFrameSummary& s);

// Seconds since a point, for timing a stretch of the frame.
class Stopwatch {
  public:
    Stopwatch() : start_(Clock::now()) {}
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
};

}  // namespace engine
