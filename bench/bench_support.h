// What the game's benchmarks share: a headless window on software GL, the game as the app builds
// it (without sound) from the splash, frames timed on the wall clock with the GPU waited for, a
// scripted plan played frame by frame, and the counters they report.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "platform/doubles/test_services.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;

// Skips the benchmark with the reason when no window opens.
std::unique_ptr<engine::Window> OpenHeadlessWindow(benchmark::State& state);

// The test doubles installed and a headless window open for one benchmark's length; no window
// skips the benchmark.
class HeadlessGame {
  public:
    explicit HeadlessGame(benchmark::State& state);
    platform::MemoryPreferences& prefs() { return *services_.doubles.prefs; }
    engine::Window* window() const { return window_.get(); }

  private:
    platform::TestServices services_;
    platform::ScopedServicesInstall install_;
    std::unique_ptr<engine::Window> window_;
};

// The game's systems on the window, its scenes registered and the splash loaded.
engine::RenderSystem& StartGame(engine::Engine& engine, engine::Window& window);

// One frame of dt drawn to the end, in milliseconds of wall time.
double TimedFrame(engine::Engine& engine, engine::RenderSystem& renderer, float dt = kFrame);
std::vector<double> TimeFrames(engine::Engine& engine, engine::RenderSystem& renderer, int count);

// Around each frame of a plan: before its clock starts (free to tick frames of its own), and
// after it with the frame's wall time. The systems hooks put systems before and after the
// game's own, to watch a stretch of the frame.
struct PlanHooks {
    std::function<void(engine::Engine&)> systemsFirst = {};
    std::function<void(engine::Engine&)> systemsLast = {};
    std::function<void(engine::Engine&, engine::RenderSystem&)> beforeFrame = {};
    std::function<void(engine::Engine&, double ms)> afterFrame = {};
};

// Plays the autoplay plan from the splash for at most maxFrames frames and returns every frame's
// wall time in milliseconds; a plan that fails skips the benchmark with its line and gives none.
std::optional<std::vector<double>> PlanRun(benchmark::State& state, engine::Window& window,
                                           const std::string& plan, int maxFrames,
                                           const PlanHooks& hooks = {});

// Counters <what>_p50_ms and <what>_p99_ms, and with Report <what>_frames too.
void ReportPercentiles(benchmark::State& state, const std::string& what,
                       const std::vector<double>& ms);
void Report(benchmark::State& state, const std::string& what, const std::vector<double>& ms);

// The process's largest resident memory so far, in MiB.
double PeakRssMb();

}  // namespace bench
