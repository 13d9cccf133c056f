// The shop scene as a player sees it, headless with drawing on software GL: game time from
// launch to the first customer asking at 1/60 s frames, then frame time percentiles (median and
// 99th, in milliseconds) in the customer, upgrade and showcase views, and the peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/game_systems.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "engine/frame_report.h"
#include "engine/time.h"
#include "flow/game_start_once.h"
#include "flow/scene_map.h"
#include "platform/doubles/test_services.h"
#include "scenes/scene_registry.h"
#include "shop/character_animation_control.h"
#include "shop/shop_scene_manager.h"

namespace {

// Game time handed to Tick for one frame; the 300 frames of a sample cover 5 s of it, however long
// they take to compute.
constexpr float kFrame = 1.0f / 60.0f;

// Both dialog flags must be set and the bubble must be visible in the hierarchy. The null tests
// come first, so this can be polled from the first frame, before a customer exists.
bool CustomerAsked() {
    const auto* c = engine::FindObjectOfType<CharacterAnimationControl>();
    return c && c->dialogStart && c->once2 && c->conversationBubble &&
           c->conversationBubble->activeInHierarchy();
}

struct ShopRun {
    engine::Engine& engine;
    engine::RenderSystem& renderer;

    // Tests done before the first tick and again after each one, so a condition that already holds
    // costs no frame. The limit is counted in game time, so a slow machine does not time out
    // sooner.
    bool TickUntil(const std::function<bool()>& done, double maxSeconds) {
        const double until = engine::Time::timeAsDouble() + maxSeconds;
        while (!done())
            if (engine::Time::timeAsDouble() > until)
                return false;
            else
                engine.Tick(kFrame);
        return true;
    }
    // The spare second keeps the time limit behind the goal: for 2.5 s, done turns true at 2.5
    // while the limit lies at 3.5, so the result can be ignored.
    void TickFor(double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        TickUntil([until] { return engine::Time::timeAsDouble() >= until; }, seconds + 1.0);
    }
    std::vector<double> TimeFrames(int count) {
        std::vector<double> ms;
        for (int i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine.Tick(kFrame);
            // Without this wait the clock could stop while drawing is still queued, and the sample
            // would miss part of the frame's cost.
            renderer.WaitForGpu();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        return ms;
    }
};

void Report(benchmark::State& state, const char* view, const std::vector<double>& ms) {
    state.counters[std::string(view) + "_p50_ms"] = engine::Percentile(ms, 50.0);
    state.counters[std::string(view) + "_p99_ms"] = engine::Percentile(ms, 99.0);
}

void BM_ShopViews(benchmark::State& state) {
    auto services = platform::MakeTestServices();
    // Locals are destroyed in reverse order, so the install is undone before the services it
    // refers to go away.
    platform::ScopedServicesInstall install(*services.services);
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
        ShopRun run{engine, app::AddGameSystems(engine, window.get(), {.soundDevice = false})};
        scenes::RegisterGameScenes(engine);
        engine.LoadNow(scenes::kSplash);
        if (!run.TickUntil(CustomerAsked, 60.0)) {
            state.SkipWithError("no customer asked within a minute of game time");
            return;
        }
        // The game clock is taken as it stands, with no start value subtracted.
        state.counters["launch_to_first_ask_s"] = engine::Time::timeAsDouble();
        Report(state, "customer", run.TimeFrames(300));
        auto* stage = engine::FindObjectOfType<ShopSceneManager>();
        stage->ShopUpgradeView();
        // Lets 2.5 s of game time, about 150 frames, pass untimed after the view change.
        run.TickFor(2.5);
        Report(state, "upgrade", run.TimeFrames(300));
        stage->ShopUpgradeToCustomerView();
        run.TickFor(2.5);
        stage->ShowcaseView();
        run.TickFor(2.5);
        Report(state, "showcase", run.TimeFrames(300));
    }
    // The engine died with the loop body, so the cache is emptied after its last user. The peak
    // below is a high-water mark, which this does not lower.
    content::Cache().Clear();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 is reported as 200.
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ShopViews)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
