// The crafting scene's thread mode as the scripted player plays it, headless with drawing on
// software GL at 1/60 s frames: frame time percentiles (median and 99th, in milliseconds) over
// a day-7 level, during the dissolve into the twisted model, and with 20 charms and stickers
// hung on the bracelet; the two frames that merge meshes; and the peak memory.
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
#include "engine/frame_report.h"
#include "engine/prefab.h"
#include "flow/scene_map.h"
#include "modes/thread/charm_movement_bracelet.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/sticker_movement_bracelet.h"
#include "platform/doubles/test_services.h"
#include "scenes/scene_registry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Report(benchmark::State& state, const std::string& what, const std::vector<double>& ms) {
    state.counters[what + "_p50_ms"] = engine::Percentile(ms, 50.0);
    state.counters[what + "_p99_ms"] = engine::Percentile(ms, 99.0);
    state.counters[what + "_frames"] = static_cast<double>(ms.size());
}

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
    auto services = platform::MakeTestServices();
    platform::ScopedServicesInstall install(*services.services);
    // Day 7: past the days that skip the charms and stickers, short of the prompts of 6 and 11.
    services.doubles.prefs->SetInt("CurrentLevel", 7);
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
        auto plan = autoplay::Autoplay::Parse("launch,ask,play:thread,thread", &error);
        std::vector<double> all, dissolve, decorated;
        bool hung = false;
        for (int frame = 0; frame < 20000 && !plan->Finished() && !plan->Failed(); ++frame) {
            if (!hung && DecorationsOffered()) {
                hung = true;
                HangTwenty();
                for (int i = 0; i < 300; ++i) {  // the plan waits while the frames are timed
                    const auto start = std::chrono::steady_clock::now();
                    engine.Tick(kFrame);
                    renderer.WaitForGpu();
                    decorated.push_back(std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
                }
            }
            const bool inDissolve = Dissolving();
            const auto start = std::chrono::steady_clock::now();
            plan->Tick();
            engine.Tick(kFrame);
            renderer.WaitForGpu();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            all.push_back(ms);
            if (inDissolve) dissolve.push_back(ms);
        }
        if (plan->Failed()) {
            state.SkipWithError(plan->FailureLine().c_str());
            return;
        }
        Report(state, "level", all);
        Report(state, "dissolve", dissolve);
        Report(state, "twenty_decorations", decorated);
        state.counters["worst_frame_ms"] = *std::max_element(all.begin(), all.end());
    }
    content::Cache().Clear();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ThreadLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
