// The crafting scene's scoobie mode as the scripted player plays it, headless with drawing on
// software GL at 1/60 s frames: frame time percentiles (median and 99th, in milliseconds) of the
// weaving, with the four laces as ropes in the solver, and of the bend; the solver's share of
// the weaving's frames; and the peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "app/game_systems.h"
#include "autoplay/autoplay.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "engine/frame_report.h"
#include "engine/game_object.h"
#include "flow/scene_map.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/thread_movement2.h"
#include "platform/doubles/test_services.h"
#include "scenes/scene_registry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Report(benchmark::State& state, const std::string& what, const std::vector<double>& ms) {
    state.counters[what + "_p50_ms"] = engine::Percentile(ms, 50.0);
    state.counters[what + "_p99_ms"] = engine::Percentile(ms, 99.0);
    state.counters[what + "_frames"] = static_cast<double>(ms.size());
}

// From the loop step's opening to the hook panel: the four ropes are in the solver.
bool Weaving() {
    const Gameplay3Manager* g = Gameplay3Manager::get.get();
    const ThreadMovement2* w = ThreadMovement2::get.get();
    return g && w && g->loop_HookStep && g->loop_HookStep->activeInHierarchy() && g->hookUI &&
           !g->hookUI->activeInHierarchy() && w->knotDoneCount < 3;
}

bool Bending() {
    const BendScoobie* b = BendScoobie::get.get();
    return b && b->startBending && b->deltaTime < BendScoobie::kBendSeconds;
}

double Sum(const std::vector<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0);
}

void BM_ScoobieLevel(benchmark::State& state) {
    auto services = platform::MakeTestServices();
    platform::ScopedServicesInstall install(*services.services);
    services.doubles.prefs->SetInt("ScoobieGameplay", 1);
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
        engine::RenderSystem& renderer =
            app::AddGameSystems(engine, window.get(), {.soundDevice = false});
        scenes::RegisterGameScenes(engine);
        engine.LoadNow(scenes::kSplash);
        auto plan = autoplay::Autoplay::Parse("launch,ask,play:scoobie,scoobie", &error);
        std::vector<double> weave, weavePhysics, bend;
        for (int frame = 0; frame < 30000 && !plan->Finished() && !plan->Failed(); ++frame) {
            const bool weaving = Weaving(), bending = Bending();
            const auto start = std::chrono::steady_clock::now();
            plan->Tick();
            engine.Tick(kFrame);
            renderer.WaitForGpu();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            if (weaving) {
                weave.push_back(ms);
                weavePhysics.push_back(engine.lastTickTimes().physics * 1000.0);
            }
            if (bending) bend.push_back(ms);
        }
        if (plan->Failed()) {
            state.SkipWithError(plan->FailureLine().c_str());
            return;
        }
        Report(state, "weaving", weave);
        Report(state, "weaving_solver", weavePhysics);
        Report(state, "bend", bend);
        state.counters["weaving_solver_share"] =
            Sum(weave) > 0.0 ? Sum(weavePhysics) / Sum(weave) : 0.0;
    }
    content::Cache().Clear();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ScoobieLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
