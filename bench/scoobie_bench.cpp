// The crafting scene's scoobie mode as the scripted player plays it, headless with drawing on
// software GL at 1/60 s frames: frame time percentiles (median and 99th, in milliseconds) of the
// weaving, with the four laces as ropes in the solver, and of the bend; the solver's share of
// the weaving's frames; and the peak memory.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "bench_support.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/thread_movement2.h"

namespace {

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
    bench::HeadlessGame game(state);
    if (!game.window()) return;
    game.prefs().SetInt("ScoobieGameplay", 1);
    for (auto _ : state) {
        std::vector<double> weave, weavePhysics, bend;
        bool weaving = false, bending = false;
        const auto all = bench::PlanRun(
            state, *game.window(), "launch,ask,play:scoobie,scoobie", 30000,
            {.beforeFrame =
                 [&](engine::Engine&, engine::RenderSystem&) {
                     weaving = Weaving();
                     bending = Bending();
                 },
             .afterFrame =
                 [&](engine::Engine& engine, double ms) {
                     if (weaving) {
                         weave.push_back(ms);
                         weavePhysics.push_back(engine.lastTickTimes().physics * 1000.0);
                     }
                     if (bending) bend.push_back(ms);
                 }});
        if (!all) return;
        bench::Report(state, "weaving", weave);
        bench::Report(state, "weaving_solver", weavePhysics);
        bench::Report(state, "bend", bend);
        state.counters["weaving_solver_share"] =
            Sum(weave) > 0.0 ? Sum(weavePhysics) / Sum(weave) : 0.0;
    }
    content::Cache().Clear();
    state.counters["peak_rss_mb"] = bench::PeakRssMb();
}
BENCHMARK(BM_ScoobieLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
