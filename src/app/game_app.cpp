#include "app/game_app.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/frame_report_file.h"
#include "app/game_systems.h"
#include "autoplay/autoplay.h"
#include "content/content_cache.h"
#include "content/sounds.h"
#include "engine/engine.h"
#include "engine/frame_report.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window.h"
#include "engine/time.h"
#include "flow/scene_map.h"
#include "platform/desktop_services.h"
#include "platform/sdk_time.h"
#include "platform/services.h"
#include "scenes/fps_readout.h"
#include "scenes/scene_registry.h"

namespace app {
namespace {

// Raised by the signal handler and read at the top of each frame, so an interrupt ends the run
// between frames with code 0 and the normal teardown still happens.
std::atomic<bool> g_interrupted{false};

void OnInterrupt(int) {
    // A handler may do very little; storing to a lock-free atomic is allowed, while logging or
    // freeing memory is not.
    g_interrupted = true;
}

platform::DesktopOptions DesktopOptionsFrom(const LaunchOptions& o,
                                            const std::filesystem::path& bin,
                                            std::shared_ptr<const platform::SdkTime> sdkTime) {
    platform::DesktopOptions d;
    d.dataDir = o.dataDir;
    d.fixedNow = o.now;
    d.seed = o.seed;
    d.logLevel = o.logLevel;
    d.settingsFile = o.settingsFile;
    d.binaryDir = bin;
    // The services get a read-only view of the clock, while RunLoop keeps the writable pointer and
    // moves it forward.
    d.sdkTime = std::move(sdkTime);
    return d;
}

bool ApplyStoredOverrides(const LaunchOptions& o, platform::Preferences& prefs,
                          std::string* error) {
    // Stops at the first failure. Overrides stored before it are not taken back.
    for (const auto& [key, value] : o.setInts)
        if (!prefs.SetInt(key, value)) {
            *error = "could not store " + key;
            return false;
        }
    for (const auto& [key, text] : o.setTexts)
        if (!prefs.SetString(key, text)) {
            *error = "could not store " + key;
            return false;
        }
    return true;
}

// Paces the loop: fixed steps run flat out, real-time ticks aim at 60 per second.
class FramePacer {
  public:
    explicit FramePacer(std::optional<float> fixedDt, bool throttle)
        : fixedDt_(fixedDt), throttle_(throttle), last_(Clock::now()) {}

    float NextDelta() {
        // Waits for whatever is left of 16,667 microseconds since the last frame: after 10 ms of
        // work it sleeps about 6.7 ms, after 20 ms it does not sleep at all.
        if (throttle_) std::this_thread::sleep_until(last_ + std::chrono::microseconds(16667));
        const auto now = Clock::now();
        const float real = std::chrono::duration<float>(now - last_).count();
        // The next wait counts from the real wake-up time, so a slow frame is not followed by a
        // burst of short ones to catch up.
        last_ = now;
        // A fixed step replaces the measured time completely, which makes the deltas independent
        // of the machine's speed.
        return fixedDt_.value_or(real);
    }

  private:
    using Clock = std::chrono::steady_clock;
    std::optional<float> fixedDt_;
    bool throttle_;
    Clock::time_point last_;
};

// Either limit may be absent; if both are set, the one reached first ends the run.
struct LoopLimits {
    std::optional<std::uint64_t> maxFrames;
    std::optional<double> maxSeconds;
};

// What the loop drives besides the engine: the window's events in, the screen's pictures and
// the SDKs' time out.
struct LoopIo {
    engine::Window& window;
    engine::RenderSystem& renderer;
    engine::ScreenCapture& capture;
    platform::SteppedSdkTime* sdkTime;  // null: the SDKs count real time
    engine::FrameReport& frames;
};

// Splits one frame's wall time into its parts; logic takes what physics and drawing did not.
engine::FrameTimes TimesOf(double wall, const engine::Engine& engine,
                           const engine::RenderSystem& renderer) {
    const engine::TickTimes& tick = engine.lastTickTimes();
    engine::FrameTimes t;
    t.wall = wall;
    t.physics = tick.physics;
    t.present = std::min(renderer.lastFrame().presentSeconds, tick.render);
    t.drawing = tick.render - t.present;
    t.logic = std::max(0.0, wall - tick.physics - tick.render);
    return t;
}

// Stepped frames run faster or slower than real time, so the SDKs (the ad stand-in's loads and
// videos) count the game's unscaled time: a paused game (time scale 0) still sees an ad end.
std::shared_ptr<platform::SteppedSdkTime> SdkTimeFor(const LaunchOptions& o) {
    // Null without a fixed step, which is also how RunLoop knows that there is no clock to
    // advance.
    return o.fixedDt ? std::make_shared<platform::SteppedSdkTime>() : nullptr;
}

engine::WindowOptions WindowOptionsFrom(const LaunchOptions& o) {
    engine::WindowOptions w;
    // Nothing is drawn with --no-render, so there is no window to show either.
    w.headless = o.headless || o.noRender;
    // Without rendering, a missing graphics context is no reason to refuse the run.
    w.contextRequired = !o.noRender;
    return w;
}

// A capture whose moment never came is worth a line: the run was shorter than it thought.
void ReportMissedCaptures(const engine::ScreenCapture& capture) {
    for (const engine::CaptureRequest& r : capture.pending())
        std::cerr << "loomique: capture at " << r.seconds << " s not taken (" << r.path.string()
                  << "): the game ended at " << engine::Time::timeAsDouble() << " s\n";
}

// A frame over the 120 Hz budget is named at debug level, so a stall can be traced to its moment.
void LogSlowFrame(const std::string& scene, std::uint64_t frame, const engine::FrameTimes& t) {
    constexpr double kSlowSeconds = 1.0 / 120.0;
    if (t.wall < kSlowSeconds) return;
    auto ms = [](double s) { return std::to_string(static_cast<int>(s * 1000.0 + 0.5)); };
    platform::LogDebug("slow frame " + std::to_string(frame) + " in " + scene + " at " +
                       std::to_string(engine::Time::timeAsDouble()) + " s: " + ms(t.wall) +
                       " ms (logic " + ms(t.logic) + ", physics " + ms(t.physics) + ", drawing " +
                       ms(t.drawing) + ", present " + ms(t.present) + ")");
}

// The splash's picture is drawn once before the loop starts, so its first frame does not pay for
// opening the fonts and for the driver's first use of the programs and states it draws with.
void DrawFirstPictureAhead(engine::RenderSystem& render) {
    render.Render();
    render.WaitForGpu();
}

int RunLoop(engine::Engine& engine, autoplay::Autoplay* plan, FramePacer& pacer, LoopLimits limits,
            LoopIo io) {
    for (std::uint64_t frame = 0;; ++frame) {
        const engine::Stopwatch wall;
        if (g_interrupted) return 0;
        if (plan) {
            plan->Tick();
            if (plan->Failed()) {
                std::cerr << "loomique: " << plan->FailureLine() << "\n";
                return kExitAutoplayFailed;
            }
            if (plan->Finished()) return 0;
        }
        io.window.PumpEvents(engine);
        engine.Tick(pacer.NextDelta());
        platform::Prefs().SavePending();
        if (io.sdkTime) {
            io.sdkTime->Set(engine::Time::unscaledTimeAsDouble());
            // Stepped runs replay alike only if the SDK keeps step with them however busy the
            // machine is: an ad ready a frame later changes which buttons are live.
            if (platform::AdSdk* ads = platform::Services::Get().adSdk.get()) ads->CatchUp();
        }
        std::string error;
        if (!io.capture.TakeDue(engine::Time::timeAsDouble(), io.renderer, &error)) {
            std::cerr << "loomique: " << error << "\n";
            return kExitCaptureFailed;
        }
        const engine::FrameTimes times = TimesOf(wall.Seconds(), engine, io.renderer);
        io.frames.Add(engine.activeSceneName(), times);
        LogSlowFrame(engine.activeSceneName(), frame, times);
        if (engine.quitRequested()) return engine.quitCode();
        if (limits.maxFrames && frame + 1 >= *limits.maxFrames) return 0;
        if (limits.maxSeconds && engine::Time::timeAsDouble() >= *limits.maxSeconds) return 0;
    }
}

int RunWithWindow(const LaunchOptions& options, autoplay::Autoplay* plan, engine::Window& window,
                  platform::SteppedSdkTime* sdkTime) {
    engine::Engine engine;
    engine::RenderSystem& render = AddGameSystems(engine, &window,
                                                  {.soundDevice = !options.headless,
                                                   .drawScreen = !options.noRender,
                                                   .present = !options.headless});
    scenes::RegisterGameScenes(engine);
    scenes::SetFpsReadoutShown(options.showFps);
    content::MakeSoundsInBackground();  // ready long before the shop's first sound
    engine.LoadNow(scenes::kSplash);
    DrawFirstPictureAhead(render);
    FramePacer pacer(options.fixedDt, !options.headless && !options.fixedDt);
    engine::ScreenCapture capture(options.captures);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    engine::FrameReport frames;
    const int code = RunLoop(engine, plan, pacer, {options.maxFrames, options.maxSeconds},
                             {window, render, capture, sdkTime, frames});
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    ReportMissedCaptures(capture);
    LogFrameSummaries(frames);
    std::string error;
    if (options.frameReport && !WriteFrameReport(frames, *options.frameReport, &error))
        std::cerr << "loomique: " << error << "\n";
    return code;
}

int RunScenes(const LaunchOptions& options, platform::SteppedSdkTime* sdkTime) {
    // The plan is parsed before the window opens, so a malformed one is reported without any
    // graphics. It stays null when none was asked for, and RunLoop then skips it.
    std::unique_ptr<autoplay::Autoplay> plan;
    if (options.autoplayPlan) {
        std::string error;
        plan = autoplay::Autoplay::Parse(*options.autoplayPlan, &error);
        if (!plan) {
            std::cerr << "loomique: " << error << "\n";
            return 2;
        }
    }
    // The window outlives the engine, so the renderer frees its GPU objects in a live context.
    std::string error;
    const std::unique_ptr<engine::Window> window =
        engine::Window::Open(WindowOptionsFrom(options), &error);
    if (!window) {
        std::cerr << "loomique: " << error << "\n";
        return kExitNoGraphics;
    }
    // The engine lives inside this call and is destroyed when it returns, which leaves the cache
    // as the last holder to empty before the window closes.
    const int code = RunWithWindow(options, plan.get(), *window, sdkTime);
    // Meshes, textures and sounds are shared through the cache; they go while the context lives.
    content::Cache().Clear();
    return code;
}

}  // namespace

std::string DumpPrefsJson(const platform::Preferences& prefs) {
    // Starts as an object, so empty preferences print as {} and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const platform::PrefEntry& entry : prefs.All())
        std::visit([&](const auto& value) { out[entry.key] = value; }, entry.value);
    // An indent of -1 puts everything on one line, and text that is not valid UTF-8 is replaced
    // instead of throwing.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int RunGame(const LaunchOptions& options, const std::filesystem::path& binaryDir) {
    std::string error;
    // This shared pointer keeps the clock alive for the whole run, so the loop can work with a
    // plain pointer to it.
    const std::shared_ptr<platform::SteppedSdkTime> sdkTime = SdkTimeFor(options);
    auto services =
        platform::MakeDesktopServices(DesktopOptionsFrom(options, binaryDir, sdkTime), &error);
    if (!services) {
        std::cerr << "loomique: " << error << "\n";
        return kExitStartupFailed;
    }
    // Installed as a plain pointer while the local variable stays the owner, so it has to be
    // uninstalled before this function returns.
    platform::Services::Install(services.get());
    int code = 0;
    // Overrides are stored before the branch below, so a preferences dump already includes them.
    if (!ApplyStoredOverrides(options, *services->prefs, &error)) {
        std::cerr << "loomique: " << error << "\n";
        code = kExitStartupFailed;
    } else if (options.dumpPrefs) {
        std::cout << DumpPrefsJson(*services->prefs) << "\n";
    } else {
        code = RunScenes(options, sdkTime.get());
    }
    // Reached from all three branches, failure included, so no pointer to the services is left
    // behind once they are destroyed.
    platform::Services::Install(nullptr);
    return code;
}

}  // namespace app
