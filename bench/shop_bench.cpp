// The shop scene as a player sees it, headless with drawing on software GL: game time from
// launch to the first customer asking at 1/60 s frames, then frame time percentiles (median and
// 99th, in milliseconds) in the customer, upgrade and showcase views, and the peak memory.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench_support.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "flow/game_start_once.h"
#include "shop/character_animation_control.h"
#include "shop/shop_scene_manager.h"

namespace {

// Searches the scene afresh on each call, so it can be polled from launch on: before the character
// or its bubble exists the answer is simply false, and no pointer is kept across a scene change.
bool CustomerAsked() {
    const auto* c = engine::FindObjectOfType<CharacterAnimationControl>();
    return c && c->dialogStart && c->once2 && c->conversationBubble &&
           c->conversationBubble->activeInHierarchy();
}

struct ShopRun {
    engine::Engine& engine;
    engine::RenderSystem& renderer;

    // Tests done before each tick, so a condition that already holds costs no frame, and one met
    // on the last tick wins over the deadline. The limit is in game time, so the loop relies on
    // Tick to advance that clock.
    bool TickUntil(const std::function<bool()>& done, double maxSeconds) {
        const double until = engine::Time::timeAsDouble() + maxSeconds;
        while (!done())
            if (engine::Time::timeAsDouble() > until)
                return false;
            else
                engine.Tick(bench::kFrame);
        return true;
    }
    void TickFor(double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        // The extra second keeps the deadline behind the condition, so the result can be ignored.
        // For 2.5 seconds at 1/60 s frames this is about 150 ticks.
        TickUntil([until] { return engine::Time::timeAsDouble() >= until; }, seconds + 1.0);
    }
    std::vector<double> TimeFrames(int count) { return bench::TimeFrames(engine, renderer, count); }
};

void BM_ShopViews(benchmark::State& state) {
    bench::HeadlessGame game(state);
    if (!game.window()) return;
    for (auto _ : state) {
        engine::Engine engine;
        ShopRun run{engine, bench::StartGame(engine, *game.window())};
        if (!run.TickUntil(CustomerAsked, 60.0)) {
            state.SkipWithError("no customer asked within a minute of game time");
            return;
        }
        state.counters["launch_to_first_ask_s"] = engine::Time::timeAsDouble();
        bench::ReportPercentiles(state, "customer", run.TimeFrames(300));
        auto* stage = engine::FindObjectOfType<ShopSceneManager>();
        stage->ShopUpgradeView();
        // These frames are ticked but not timed, which keeps the first 2.5 seconds after the
        // switch out of the percentiles.
        run.TickFor(2.5);
        bench::ReportPercentiles(state, "upgrade", run.TimeFrames(300));
        stage->ShopUpgradeToCustomerView();
        run.TickFor(2.5);
        stage->ShowcaseView();
        run.TickFor(2.5);
        bench::ReportPercentiles(state, "showcase", run.TimeFrames(300));
    }
    content::Cache().Clear();
    // A peak is not lowered by emptying the cache just before it is read.
    state.counters["peak_rss_mb"] = bench::PeakRssMb();
}
BENCHMARK(BM_ShopViews)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
