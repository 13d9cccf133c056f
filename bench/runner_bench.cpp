// The pearl runner as the scripted player plays it, headless with drawing on software GL at
// 1/60 s frames: frame time percentiles (median and 99th, in milliseconds) while the track and
// all its pearls are in play, the physics steps' share of those frames, the frame that builds
// the runner scene, and the peak memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "flow/scene_map.h"
#include "modes/runner/finish_line.h"
#include "modes/runner/platform_pearl_material.h"

namespace {

using Clock = std::chrono::steady_clock;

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
    void FixedStep() override {
        w_.totalMs += std::chrono::duration<double, std::milli>(Clock::now() - w_.start).count();
    }

  private:
    PhysicsWatch& w_;
};

bool Running() {
    return PlatformPearlMaterial::get && PlatformPearlMaterial::get->isSelectionDone &&
           FinishLine::get && !FinishLine::get->reachedEnd;
}

void BM_RunnerLevel(benchmark::State& state) {
    bench::HeadlessGame game(state);
    if (!game.window()) return;
    game.prefs().SetInt("PearlGameplay", 1);
    for (auto _ : state) {
        PhysicsWatch watch;
        std::vector<double> run;
        double physicsInRun = 0.0, launchMs = 0.0, physicsBefore = 0.0;
        bool inRun = false;
        int sceneBefore = -1;
        const auto all =
            bench::PlanRun(state, *game.window(), "launch,ask,play:runner,runner", 20000,
                           {.systemsFirst =
                                [&](engine::Engine& engine) {
                                    engine.AddSystem(std::make_unique<WatchStart>(watch));
                                },
                            .systemsLast =
                                [&](engine::Engine& engine) {
                                    engine.AddSystem(std::make_unique<WatchStop>(watch));
                                },
                            .beforeFrame =
                                [&](engine::Engine& engine, engine::RenderSystem&) {
                                    inRun = Running();
                                    sceneBefore = engine.activeSceneIndex();
                                    physicsBefore = watch.totalMs;
                                },
                            .afterFrame =
                                [&](engine::Engine& engine, double ms) {
                                    if (sceneBefore != scenes::kRunner &&
                                        engine.activeSceneIndex() == scenes::kRunner)
                                        launchMs = ms;
                                    if (inRun) {
                                        run.push_back(ms);
                                        physicsInRun += watch.totalMs - physicsBefore;
                                    }
                                }});
        if (!all) return;
        double total = 0.0;
        for (const double ms : run) total += ms;
        bench::Report(state, "run", run);
        state.counters["physics_share"] = total > 0.0 ? physicsInRun / total : 0.0;
        state.counters["runner_launch_frame_ms"] = launchMs;
    }
    content::Cache().Clear();
    state.counters["peak_rss_mb"] = bench::PeakRssMb();
}
BENCHMARK(BM_RunnerLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
