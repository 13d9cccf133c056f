// Launch to the first shop frame as `--headless --no-render` runs it, at 0.02 s frames: services,
// systems, the splash scene and every frame up to and including the shop's first, in wall time;
// and the peak memory of the process. The drawing run does the same on software GL and says
// where the time went: the window and context, the systems (shaders), the splash's build, its
// first frame (the first draws compile the pipelines), its other frames and the frame that builds
// and first draws the shop.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/game_systems.h"
#include "content/content_cache.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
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

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point& mark) {
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
    mark = now;
    return ms;
}

// Each phase's time, summed over the iterations and reported per launch.
struct Phases {
    double window = 0, systems = 0, splashBuild = 0, firstSplashFrame = 0, splashFrames = 0,
           shopFrame = 0;
};

bool LaunchDrawing(const std::filesystem::path& data, Phases& phases, std::string* error) {
    std::filesystem::remove_all(data);
    Clock::time_point mark = Clock::now();
    auto services = platform::MakeDesktopServices(
        {.dataDir = data, .logLevel = platform::LogLevel::Warn}, error);
    if (!services) return false;
    platform::Services::Install(services.get());
    engine::WindowOptions options;
    options.headless = true;
    auto window = engine::Window::Open(options, error);
    if (!window) return false;
    phases.window += MsSince(mark);
    {
        engine::Engine engine;
        engine::RenderSystem& renderer =
            app::AddGameSystems(engine, window.get(), {.soundDevice = false, .present = false});
        scenes::RegisterGameScenes(engine);
        phases.systems += MsSince(mark);
        engine.LoadNow(scenes::kSplash);
        phases.splashBuild += MsSince(mark);
        engine.Tick(0.02f);
        renderer.WaitForGpu();
        phases.firstSplashFrame += MsSince(mark);
        // The tick that finds the shop due builds it and draws its first frame.
        for (int frames = 0; engine.activeSceneIndex() != scenes::kShop && frames < 100000;
             ++frames) {
            engine.Tick(0.02f);
            renderer.WaitForGpu();
            const double ms = MsSince(mark);
            (engine.activeSceneIndex() == scenes::kShop ? phases.shopFrame : phases.splashFrames) +=
                ms;
        }
    }
    content::Cache().Clear();
    platform::Services::Install(nullptr);
    return true;
}

void BM_LaunchToFirstShopFrameDrawing(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "loomique-launch-drawing-bench";
    Phases phases;
    for (auto _ : state) {
        std::string error;
        if (!LaunchDrawing(data, phases, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    std::filesystem::remove_all(data);
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = phases.window / n;
    state.counters["systems_ms"] = phases.systems / n;
    state.counters["splash_build_ms"] = phases.splashBuild / n;
    state.counters["first_splash_frame_ms"] = phases.firstSplashFrame / n;
    state.counters["splash_frames_ms"] = phases.splashFrames / n;
    state.counters["shop_frame_ms"] = phases.shopFrame / n;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// One launch per process, as a player starts the game: the context and the first compile of
// each pipeline are paid once per process.
BENCHMARK(BM_LaunchToFirstShopFrameDrawing)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
