// The typing mode as the scripted player plays it, headless with drawing on software GL at
// 1/60 s frames: frame time percentiles (median and 99th, in milliseconds) over the level, in the
// typing step and during the show-off bend; the cost of drawing the 52 bead faces, the first time
// and once cached; and the peak memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_support.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "modes/typing/gameplay4_manager.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/pearl_thread_bend.h"
#include "scenes/crafting_typing_parts.h"

namespace {

bool Typing() {
    const auto& keys = KeyboardPrinting::get;
    return keys && keys->gameObject().activeInHierarchy();
}

bool Bending() {
    for (const PearlThreadBend* bend : engine::FindObjectsOfType<PearlThreadBend>())
        if (bend->startBending && bend->deltaTime < PearlThreadBend::kBendSeconds) return true;
    return false;
}

void BM_TypingLevel(benchmark::State& state) {
    bench::HeadlessGame game(state);
    if (!game.window()) return;
    game.prefs().SetInt("TypingGameplay", 1);  // open, so no unlock video first
    for (auto _ : state) {
        std::vector<double> typing, bend;
        bool inTyping = false, inBend = false;
        const auto all =
            bench::PlanRun(state, *game.window(), "launch,ask,play:typing,typing", 20000,
                           {.beforeFrame =
                                [&](engine::Engine&, engine::RenderSystem&) {
                                    inTyping = Typing();
                                    inBend = Bending();
                                },
                            .afterFrame =
                                [&](engine::Engine&, double ms) {
                                    if (inTyping) typing.push_back(ms);
                                    if (inBend) bend.push_back(ms);
                                }});
        if (!all) return;
        bench::Report(state, "level", *all);
        bench::Report(state, "typing_step", typing);
        bench::Report(state, "show_off_bend", bend);
        state.counters["worst_frame_ms"] = *std::max_element(all->begin(), all->end());
    }
    content::Cache().Clear();
    state.counters["peak_rss_mb"] = bench::PeakRssMb();
}
BENCHMARK(BM_TypingLevel)->Iterations(1)->Unit(benchmark::kSecond);

// The 52 faces drawn from nothing, as at the first visit of the crafting scene.
void BM_BeadFacesFirstTime(benchmark::State& state) {
    engine::Engine engine;
    auto* keys = engine::GameObject::Create("Keys")->AddComponent<KeyboardPrinting>();
    for (auto _ : state) {
        state.PauseTiming();
        content::Cache().Clear();
        state.ResumeTiming();
        scenes::crafting::GiveKeysTheirLooks(*keys);
    }
    content::Cache().Clear();
}
BENCHMARK(BM_BeadFacesFirstTime)->Unit(benchmark::kMillisecond);

// Later visits find them in the cache.
void BM_BeadFacesCached(benchmark::State& state) {
    engine::Engine engine;
    auto* keys = engine::GameObject::Create("Keys")->AddComponent<KeyboardPrinting>();
    scenes::crafting::GiveKeysTheirLooks(*keys);
    for (auto _ : state) scenes::crafting::GiveKeysTheirLooks(*keys);
    content::Cache().Clear();
}
BENCHMARK(BM_BeadFacesCached)->Unit(benchmark::kMicrosecond);

}  // namespace
