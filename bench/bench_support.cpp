/*
 * Opens a headless window, starts the game on it and turns frame times into benchmark counters. A
 * caller builds a HeadlessGame, checks that its window is not null, then either plays a plan
 * through PlanRun or starts an engine and times frames itself. Failures travel through the
 * benchmark state as a skip, paired with a null window or an empty optional, so callers have to
 * return on those.
 */
#include "bench_support.h"

#include <sys/resource.h>

#include <chrono>

#include "app/game_systems.h"
#include "autoplay/autoplay.h"
#include "engine/frame_report.h"
#include "flow/scene_map.h"
#include "scenes/scene_registry.h"

namespace bench {

std::unique_ptr<engine::Window> OpenHeadlessWindow(benchmark::State& state) {
    engine::WindowOptions options;
    options.headless = true;
    std::string error;
    auto window = engine::Window::Open(options, &error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

// Members are built in declaration order: the services exist, then are installed, then the window
// opens. Destruction runs in reverse, so the window closes while the services are still installed.
HeadlessGame::HeadlessGame(benchmark::State& state)
    : services_(platform::MakeTestServices()),
      install_(*services_.services),
      window_(OpenHeadlessWindow(state)) {}

engine::RenderSystem& StartGame(engine::Engine& engine, engine::Window& window) {
    engine::RenderSystem& renderer = app::AddGameSystems(engine, &window, {.soundDevice = false});
    scenes::RegisterGameScenes(engine);
    engine.LoadNow(scenes::kSplash);
    return renderer;
}

// The wait is inside the timed span; without it, drawing still queued on the GPU would be left out
// of the figure.
double TimedFrame(engine::Engine& engine, engine::RenderSystem& renderer, float dt) {
    const auto start = std::chrono::steady_clock::now();
    engine.Tick(dt);
    renderer.WaitForGpu();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

std::vector<double> TimeFrames(engine::Engine& engine, engine::RenderSystem& renderer, int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) ms.push_back(TimedFrame(engine, renderer));
    return ms;
}

std::optional<std::vector<double>> PlanRun(benchmark::State& state, engine::Window& window,
                                           const std::string& planText, int maxFrames,
                                           const PlanHooks& hooks) {
    std::string error;
    auto plan = autoplay::Autoplay::Parse(planText, &error);
    if (!plan) {
        state.SkipWithError(error.c_str());
        return std::nullopt;
    }
    // The engine lives only for this call, so hooks must not keep references to it or its objects
    // afterwards.
    engine::Engine engine;
    if (hooks.systemsFirst) hooks.systemsFirst(engine);
    engine::RenderSystem& renderer = StartGame(engine, window);
    // By now the splash is already loaded, whereas systemsFirst ran on an engine with no systems
    // or scenes.
    if (hooks.systemsLast) hooks.systemsLast(engine);
    std::vector<double> frames;
    // Running out of maxFrames is not a failure: the frames played so far are returned.
    for (int frame = 0; frame < maxFrames && !plan->Finished() && !plan->Failed(); ++frame) {
        // Frames ticked inside this hook are neither recorded nor counted against maxFrames, and
        // the plan does not advance during them.
        if (hooks.beforeFrame) hooks.beforeFrame(engine, renderer);
        const auto start = std::chrono::steady_clock::now();
        plan->Tick();
        engine.Tick(kFrame);
        renderer.WaitForGpu();
        // Taken before the push and the afterFrame hook, so their cost stays out of the frame.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        frames.push_back(ms);
        if (hooks.afterFrame) hooks.afterFrame(engine, ms);
    }
    if (plan->Failed()) {
        state.SkipWithError(plan->FailureLine().c_str());
        return std::nullopt;
    }
    return frames;
}

void ReportPercentiles(benchmark::State& state, const std::string& what,
                       const std::vector<double>& ms) {
    state.counters[what + "_p50_ms"] = engine::Percentile(ms, 50.0);
    state.counters[what + "_p99_ms"] = engine::Percentile(ms, 99.0);
}

void Report(benchmark::State& state, const std::string& what, const std::vector<double>& ms) {
    ReportPercentiles(state, what, ms);
    state.counters[what + "_frames"] = static_cast<double>(ms.size());
}

// Linux gives ru_maxrss in KiB, so 204800 becomes 200.0. The peak belongs to the whole process and
// never falls, so it includes benchmarks run earlier in it.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace bench
