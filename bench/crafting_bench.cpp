// The crafting scene's thread mode as the scripted player plays it, headless with drawing on
// software GL at 1/60 s frames: frame time percentiles (median and 99th, in milliseconds) over
// a day-7 level, during the dissolve into the twisted model, and with 20 charms and stickers
// hung on the bracelet; the two frames that merge meshes; and the peak memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_support.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "engine/prefab.h"
#include "modes/thread/charm_movement_bracelet.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/sticker_movement_bracelet.h"

namespace {

bool Dissolving() {
    const Gameplay1Manager* g = Gameplay1Manager::get.get();
    return g && g->startChangingMesh;
}

bool DecorationsOffered() {
    const Gameplay1Manager* g = Gameplay1Manager::get.get();
    return g && g->charmUI && g->charmUI->activeInHierarchy();
}

// Hangs copies of the panels' first charm and sticker where the bracelet is, ten of each.
void HangTwenty() {
    auto* charm = engine::FindObjectOfType<CharmMovementBracelet>(true);
    auto* sticker = engine::FindObjectOfType<StickerMovementBracelet>(true);
    const Gameplay1Manager* g = Gameplay1Manager::get.get();
    if (!charm || !sticker || !g || !g->twistedthreadRopeModel) return;
    const engine::Vec3 at = g->twistedthreadRopeModel->transform().position();
    for (int i = 0; i < 10; ++i) {
        const engine::Vec3 offset(0.3f * static_cast<float>(i - 5), 0.0f, 0.0f);
        engine::Instantiate(charm->prefab, at + offset, charm->prefab.rotation);
        engine::Instantiate(sticker->prefab, at - offset, sticker->prefab.rotation);
    }
}

void BM_ThreadLevel(benchmark::State& state) {
    bench::HeadlessGame game(state);
    if (!game.window()) return;
    // Day 7: past the days that skip the charms and stickers, short of the prompts of 6 and 11.
    game.prefs().SetInt("CurrentLevel", 7);
    for (auto _ : state) {
        std::vector<double> dissolve, decorated;
        bool hung = false, inDissolve = false;
        const auto all =
            bench::PlanRun(state, *game.window(), "launch,ask,play:thread,thread", 20000,
                           {.beforeFrame =
                                [&](engine::Engine& engine, engine::RenderSystem& renderer) {
                                    if (!hung && DecorationsOffered()) {
                                        hung = true;
                                        HangTwenty();
                                        // the plan waits while the frames are timed
                                        decorated = bench::TimeFrames(engine, renderer, 300);
                                    }
                                    inDissolve = Dissolving();
                                },
                            .afterFrame =
                                [&](engine::Engine&, double ms) {
                                    if (inDissolve) dissolve.push_back(ms);
                                }});
        if (!all) return;
        bench::Report(state, "level", *all);
        bench::Report(state, "dissolve", dissolve);
        bench::Report(state, "twenty_decorations", decorated);
        state.counters["worst_frame_ms"] = *std::max_element(all->begin(), all->end());
    }
    content::Cache().Clear();
    state.counters["peak_rss_mb"] = bench::PeakRssMb();
}
BENCHMARK(BM_ThreadLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
