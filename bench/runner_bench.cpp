// The pearl runner as the scripted player plays it, headless with drawing on software GL at
// 1/60 s frames: frame time percentiles (median and 99th, in milliseconds) while the track and
// all its pearls are in play, the physics steps' share of those frames, the frame that builds
// the runner scene, and the peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/game_systems.h"
#include "autoplay/autoplay.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "flow/scene_map.h"
#include "modes/runner/finish_line.h"
#include "modes/runner/platform_pearl_material.h"
#include "platform/doubles/test_services.h"
#include "scenes/scene_registry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Two systems around the game's own: the first starts a watch at each physics step, the last
// stops it, so the time between is the physics step with its contact callbacks.
struct PhysicsWatch {
    Clock::time_point start;
    double totalMs = 0.0;
};

class WatchStart : public engine::EngineSystem {
  public:
    explicit WatchStart(PhysicsWatch& w) : w_(w) {}
    void FixedStep() override { w_.start = Clock::now(); }

  private:
    PhysicsWatch& w_;
};

class WatchStop : public engine::EngineSystem {
  public:
    explicit WatchStop(PhysicsWatch& w) : w_(w) {}
    void FixedStep() override { w_.totalMs += Ms(w_.start); }

  private:
    PhysicsWatch& w_;
};

bool Running() {
    return PlatformPearlMaterial::get && PlatformPearlMaterial::get->isSelectionDone &&
           FinishLine::get && !FinishLine::get->reachedEnd;
}

void BM_RunnerLevel(benchmark::State& state) {
    auto services = platform::MakeTestServices();
    platform::ScopedServicesInstall install(*services.services);
    services.doubles.prefs->SetInt("PearlGameplay", 1);
    engine::WindowOptions options;
    options.headless = true;
    std::string error;
    auto window = engine::Window::Open(options, &error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        engine::Engine engine;
        PhysicsWatch watch;
        engine.AddSystem(std::make_unique<WatchStart>(watch));
        engine::RenderSystem& renderer =
            app::AddGameSystems(engine, window.get(), {.soundDevice = false});
        engine.AddSystem(std::make_unique<WatchStop>(watch));
        scenes::RegisterGameScenes(engine);
        engine.LoadNow(scenes::kSplash);
        auto plan = autoplay::Autoplay::Parse("launch,ask,play:runner,runner", &error);
        std::vector<double> run;
        double physicsInRun = 0.0, launchMs = 0.0;
        for (int frame = 0; frame < 20000 && !plan->Finished() && !plan->Failed(); ++frame) {
            const bool inRun = Running();
            const int sceneBefore = engine.activeSceneIndex();
            const double physicsBefore = watch.totalMs;
            const auto start = Clock::now();
            plan->Tick();
            engine.Tick(kFrame);
            renderer.WaitForGpu();
            const double ms = Ms(start);
            if (sceneBefore != scenes::kRunner && engine.activeSceneIndex() == scenes::kRunner)
                launchMs = ms;
            if (inRun) {
                run.push_back(ms);
                physicsInRun += watch.totalMs - physicsBefore;
            }
        }
        if (plan->Failed()) {
            state.SkipWithError(plan->FailureLine().c_str());
            return;
        }
        double total = 0.0;
        for (const double ms : run) total += ms;
        state.counters["run_p50_ms"] = Percentile(run, 0.5);
        state.counters["run_p99_ms"] = Percentile(run, 0.99);
        state.counters["run_frames"] = static_cast<double>(run.size());
        state.counters["physics_share"] = total > 0.0 ? physicsInRun / total : 0.0;
        state.counters["runner_launch_frame_ms"] = launchMs;
    }
    content::Cache().Clear();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RunnerLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
