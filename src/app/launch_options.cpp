#include "app/launch_options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

#include "platform/icu_clock.h"
#include "platform/spdlog_log.h"

namespace app {
namespace {

// Values as CLI11 read them, before the range checks. The counts and the seed are signed so that a
// negative one reaches ApplyNumbers and gets its own message.
struct RawOptions {
    std::string dataDir, autoplay, now, logLevel = "info", settings, frameReport;
    double fixedDt = 0.0, maxSeconds = 0.0;
    std::int64_t maxFrames = 0;
    std::int64_t seed = 0;
    std::vector<std::string> sets, setTexts, captures;
};

void Declare(CLI::App& cli, RawOptions& raw, LaunchOptions& out) {
    cli.add_option("--data-dir", raw.dataDir, "data folder (default $XDG_DATA_HOME/loomique)");
    cli.add_flag("--headless", out.headless, "no display: offscreen video, software GL");
    cli.add_flag("--no-render", out.noRender, "skip drawing the screen");
    cli.add_option("--fixed-dt", raw.fixedDt, "seconds per tick instead of real time");
    cli.add_option("--max-frames", raw.maxFrames, "quit after this many ticks");
    cli.add_option("--max-seconds", raw.maxSeconds, "quit after this much game time");
    cli.add_option("--autoplay", raw.autoplay, "comma-separated plan for the scripted player");
    cli.add_option("--now", raw.now, "fix the clock at launch (local YYYY-MM-DDTHH:MM[:SS])");
    cli.add_option("--set", raw.sets, "store KEY=INT before the first scene");
    cli.add_option("--set-text", raw.setTexts, "store KEY=TEXT before the first scene");
    cli.add_flag("--dump-prefs", out.dumpPrefs, "print every stored key as JSON and exit");
    cli.add_option("--capture", raw.captures,
                   "write the screen as a PNG at SECONDS of game time (SECONDS=PATH)");
    cli.add_option("--seed", raw.seed, "seed of the random numbers");
    cli.add_option("--log-level", raw.logLevel, "trace, debug, info, warn, error or off");
    cli.add_option("--settings", raw.settings, "settings file to use");
    cli.add_option("--frame-report", raw.frameReport,
                   "write each scene's frame times (p50, p99, worst) as JSON at quit");
    cli.add_flag("--show-fps", out.showFps, "show the real frame rate in a corner of the screen");
}

ParsedCommandLine Fail(std::string message) {
    return ParsedCommandLine{std::nullopt, 2, std::move(message)};
}

// Asks cli.count whether an option was given, because the value alone cannot tell: --seed 0 sets a
// seed, and --max-frames 0 is an error rather than no limit.
std::optional<std::string> ApplyNumbers(const CLI::App& cli, const RawOptions& raw,
                                        LaunchOptions& out) {
    if (cli.count("--fixed-dt")) {
        // Checked as the float the loop uses: a tiny double becomes 0 and time would never pass.
        const float seconds = static_cast<float>(raw.fixedDt);
        // The negated range test also refuses NaN, which fails every comparison. A value such as
        // 1e-40 is in range but not a normal float, so isnormal refuses it.
        if (!(raw.fixedDt > 0.0 && raw.fixedDt <= 1.0) || !std::isnormal(seconds))
            return "--fixed-dt must be in (0, 1] seconds, at least 1.2e-38";
        out.fixedDt = seconds;
    }
    if (cli.count("--max-frames")) {
        if (raw.maxFrames < 1) return "--max-frames must be at least 1";
        out.maxFrames = static_cast<std::uint64_t>(raw.maxFrames);
    }
    if (cli.count("--max-seconds")) {
        if (!(raw.maxSeconds > 0.0) || !std::isfinite(raw.maxSeconds))
            return "--max-seconds must be a positive number";
        out.maxSeconds = raw.maxSeconds;
    }
    if (cli.count("--seed")) {
        if (raw.seed < 0) return "--seed must be a non-negative integer";
        out.seed = static_cast<std::uint64_t>(raw.seed);
    }
    return std::nullopt;
}

// Refused up front, so a long run does not end without its report.
std::optional<std::string> ApplyFrameReport(const CLI::App& cli, const RawOptions& raw,
                                            LaunchOptions& out) {
    if (!cli.count("--frame-report")) return std::nullopt;
    const std::filesystem::path path = raw.frameReport;
    if (path.empty() || !path.has_filename()) return "--frame-report needs a file name";
    std::error_code ec;
    // A bare name such as report.json has an empty parent and means the current folder, so it
    // skips the test. With ec, a failed lookup counts as a missing folder instead of throwing.
    if (!path.parent_path().empty() && !std::filesystem::is_directory(path.parent_path(), ec))
        return "--frame-report: folder " + path.parent_path().string() + " does not exist";
    out.frameReport = path;
    return std::nullopt;
}

std::optional<std::string> ApplyTexts(const CLI::App& cli, const RawOptions& raw,
                                      LaunchOptions& out) {
    // An empty --data-dir or --settings counts as not given, unlike an empty --autoplay, which is
    // an error.
    if (!raw.dataDir.empty()) out.dataDir = raw.dataDir;
    if (cli.count("--autoplay")) {
        if (raw.autoplay.empty()) return "--autoplay needs a plan";
        out.autoplayPlan = raw.autoplay;
    }
    if (cli.count("--now")) {
        out.now = platform::ParseIsoLocal(raw.now);
        if (!out.now) return "--now '" + raw.now + "' is not a local time like 2026-12-23T09:30";
    }
    // Runs without --log-level too, since the raw default "info" takes the same path.
    const auto level = platform::ParseLogLevel(raw.logLevel);
    if (!level)
        return "--log-level '" + raw.logLevel +
               "' is not one of trace, debug, info, warn, error, off";
    out.logLevel = *level;
    if (!raw.settings.empty()) out.settingsFile = raw.settings;
    return ApplyFrameReport(cli, raw, out);
}

// Keeps the order of the command line and drops no duplicates, so a key given twice yields two
// entries.
std::optional<std::string> ApplyAssignments(const RawOptions& raw, LaunchOptions& out) {
    for (const std::string& text : raw.sets) {
        const auto kv = SplitAssignment(text);
        const auto value = kv ? ParseInt32(kv->second) : std::nullopt;
        if (!value) return "--set '" + text + "' must be KEY=INT with a 32-bit integer";
        out.setInts.emplace_back(kv->first, *value);
    }
    for (const std::string& text : raw.setTexts) {
        const auto kv = SplitAssignment(text);
        if (!kv) return "--set-text '" + text + "' must be KEY=TEXT";
        out.setTexts.push_back(*kv);
    }
    return std::nullopt;
}

std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the isfinite test. Text left over, as in
    // "2.5s", leaves ptr short of end and is refused.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

std::optional<std::string> ApplyCaptures(const RawOptions& raw, LaunchOptions& out) {
    for (const std::string& text : raw.captures) {
        // The first '=' ends the seconds, so "1.5=out/a=b.png" means 1.5 and the path out/a=b.png.
        const auto kv = SplitAssignment(text);
        const auto seconds = kv ? ParseSeconds(kv->first) : std::nullopt;
        if (!seconds || kv->second.empty())
            return "--capture '" + text + "' must be SECONDS=PATH with SECONDS of at least 0";
        const std::filesystem::path path = kv->second;
        std::error_code ec;
        if (!path.parent_path().empty() && !std::filesystem::is_directory(path.parent_path(), ec))
            return "--capture '" + text + "': folder " + path.parent_path().string() +
                   " does not exist";
        out.captures.push_back({*seconds, path});
    }
    if (!out.captures.empty() && out.noRender)
        return "--capture needs the screen drawn; it cannot go with --no-render";
    return std::nullopt;
}

}  // namespace

// "a=b=c" gives "a" and "b=c". "a=" gives an empty value, which --set-text accepts but --set
// refuses, and "=b" gives nothing.
std::optional<std::pair<std::string, std::string>> SplitAssignment(const std::string& text) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    return std::make_pair(text.substr(0, eq), text.substr(eq + 1));
}

// The whole text must be one number: "12x" and "+5" are refused, and 2147483648 fails as out of
// range instead of wrapping.
std::optional<std::int32_t> ParseInt32(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App cli{"Loomique: make bracelets, sell them in a small shop."};
    RawOptions raw;
    LaunchOptions out;
    Declare(cli, raw, out);
    // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
    // would end as an error with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return ParsedCommandLine{std::nullopt, 0, cli.help()};
    } catch (const CLI::ParseError& e) {
        return Fail(e.what());
    }
    // The list is built before the loop starts, so all four functions run, left to right, even
    // after one has failed. The first message in that order is reported, and the partly filled out
    // is then dropped.
    for (auto check : {ApplyNumbers(cli, raw, out), ApplyTexts(cli, raw, out),
                       ApplyAssignments(raw, out), ApplyCaptures(raw, out)})
        if (check) return Fail(*check);
    return ParsedCommandLine{out, 0, {}};
}

}  // namespace app
