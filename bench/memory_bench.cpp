// Peak resident memory of the game, one process per scripted level as a player would run it
// (headless, drawing on software GL, fixed 60 Hz steps), next to the bare SDL + GL program that
// opens the same window and context and draws one triangle. The difference is the engine's own
// share: the game's scenes, textures, meshes, fonts, physics and what the driver keeps for them.
// The whole run's peak bounds the peak of every scene in it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The child's own peak in MiB, or nothing when it could not run or failed.
std::optional<double> PeakOfChild(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::optional<double> BarePeak() {
    return PeakOfChild({BARE_GL_WINDOW, "120"});
}

std::optional<double> GamePeak(const std::string& plan) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("loomique-memory-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const auto peak =
        PeakOfChild({LOOMIQUE_BINARY, "--headless", "--fixed-dt", "0.0166667", "--data-dir",
                     data.string(), "--autoplay", plan, "--log-level", "warn"});
    std::filesystem::remove_all(data);
    return peak;
}

void BM_BareSdlGl(benchmark::State& state) {
    std::optional<double> peak;
    for (auto _ : state) peak = BarePeak();
    if (!peak) return state.SkipWithError("the bare SDL + GL program did not run");
    state.counters["peak_rss_mb"] = *peak;
}
BENCHMARK(BM_BareSdlGl)->Unit(benchmark::kMillisecond)->Iterations(1);

// peak_rss_mb: the game's; engine_share_mb: above the bare program's peak, measured just after.
void GameLevel(benchmark::State& state, const std::string& plan) {
    std::optional<double> peak;
    for (auto _ : state) peak = GamePeak(plan);
    const std::optional<double> bare = BarePeak();
    if (!peak || !bare) return state.SkipWithError(("the plan " + plan + " did not run").c_str());
    state.counters["peak_rss_mb"] = *peak;
    state.counters["bare_rss_mb"] = *bare;
    state.counters["engine_share_mb"] = *peak - *bare;
}

struct Level {
    const char* name;
    const char* plan;
};

constexpr Level kLevels[] = {
    {"thread", "launch,ask,play:thread,thread,deliver:1"},
    {"beads", "launch,ask,play:beads,beads,deliver:1"},
    {"scoobie", "launch,ask,play:scoobie,scoobie,deliver:1"},
    {"typing", "launch,ask,play:typing,typing,deliver:1"},
    {"popit", "launch,ask,play:popit,popit"},
    {"runner", "launch,ask,play:runner,runner"},
};

const bool kRegistered = [] {
    for (const Level& level : kLevels)
        benchmark::RegisterBenchmark(
            (std::string("BM_GamePeak/") + level.name).c_str(),
            [plan = std::string(level.plan)](benchmark::State& state) { GameLevel(state, plan); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return true;
}();

}  // namespace
