// Launch to the first shop frame as `--headless --no-render` runs it, at 0.02 s frames: services,
// systems, the splash scene and every frame up to and including the shop's first, in wall time;
// and the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>

#include "app/game_systems.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "flow/scene_map.h"
#include "platform/desktop_services.h"
#include "platform/services.h"
#include "scenes/scene_registry.h"

namespace {

void BM_LaunchToFirstShopFrame(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "loomique-launch-bench";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        std::string error;
        auto services = platform::MakeDesktopServices(
            {.dataDir = data, .logLevel = platform::LogLevel::Warn}, &error);
        if (!services) {
            state.SkipWithError(error.c_str());
            return;
        }
        platform::Services::Install(services.get());
        engine::WindowOptions options;
        options.headless = true;
        options.contextRequired = false;
        auto window = engine::Window::Open(options, &error);
        {
            engine::Engine engine;
            app::AddGameSystems(engine, window.get(), {.soundDevice = false, .drawScreen = false});
            scenes::RegisterGameScenes(engine);
            engine.LoadNow(scenes::kSplash);
            int frames = 0;
            while (engine.activeSceneIndex() != scenes::kShop && frames < 100000) {
                engine.Tick(0.02f);
                ++frames;
            }
            engine.Tick(0.02f);  // the shop's first frame
            state.counters["frames"] = frames + 1;
        }
        content::Cache().Clear();
        platform::Services::Install(nullptr);
    }
    std::filesystem::remove_all(data);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LaunchToFirstShopFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
