// The typing mode as the scripted player plays it, headless with drawing on software GL at
// 1/60 s frames: frame time percentiles (median and 99th, in milliseconds) over the level, in the
// typing step and during the show-off bend; the cost of drawing the 52 bead faces, the first time
// and once cached; and the peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/game_systems.h"
#include "autoplay/autoplay.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "engine/frame_report.h"
#include "flow/scene_map.h"
#include "modes/typing/gameplay4_manager.h"
#include "modes/typing/keyboard_printing.h"
#include "modes/typing/pearl_thread_bend.h"
#include "platform/doubles/test_services.h"
#include "scenes/crafting_typing_parts.h"
#include "scenes/scene_registry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Report(benchmark::State& state, const std::string& what, const std::vector<double>& ms) {
    state.counters[what + "_p50_ms"] = engine::Percentile(ms, 50.0);
    state.counters[what + "_p99_ms"] = engine::Percentile(ms, 99.0);
    state.counters[what + "_frames"] = static_cast<double>(ms.size());
}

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
    auto services = platform::MakeTestServices();
    platform::ScopedServicesInstall install(*services.services);
    services.doubles.prefs->SetInt("TypingGameplay", 1);  // open, so no unlock video first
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
        auto plan = autoplay::Autoplay::Parse("launch,ask,play:typing,typing", &error);
        std::vector<double> all, typing, bend;
        for (int frame = 0; frame < 20000 && !plan->Finished() && !plan->Failed(); ++frame) {
            const bool inTyping = Typing(), inBend = Bending();
            const auto start = std::chrono::steady_clock::now();
            plan->Tick();
            engine.Tick(kFrame);
            renderer.WaitForGpu();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            all.push_back(ms);
            if (inTyping) typing.push_back(ms);
            if (inBend) bend.push_back(ms);
        }
        if (plan->Failed()) {
            state.SkipWithError(plan->FailureLine().c_str());
            return;
        }
        Report(state, "level", all);
        Report(state, "typing_step", typing);
        Report(state, "show_off_bend", bend);
        state.counters["worst_frame_ms"] = *std::max_element(all.begin(), all.end());
    }
    content::Cache().Clear();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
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
