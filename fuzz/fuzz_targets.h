// What each fuzzer feeds its input to. Shared by the libFuzzer programs (scripts/fuzz) and by the
// suite, which replays every file of fuzz/corpus through them as regression cases. Each target
// only has to come back: any crash, hang or sanitizer report is the finding.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/launch_options.h"
#include "autoplay/autoplay.h"
#include "engine/png.h"
#include "platform/icu_clock.h"
#include "platform/json_settings.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A picture file as the showcase reads it.
inline void Png(const std::uint8_t* data, std::size_t size) {
    if (auto picture = engine::DecodePng({data, size})) (void)engine::EncodePng(*picture);
}

// The stored "LastTime" stamp as the launch reads it, in the clock's own format, and the --now
// form.
inline void LastTime(const std::uint8_t* data, std::size_t size) {
    static const platform::IcuClock clock(std::nullopt, "en_US", "UTC");
    if (auto when = clock.ParseGeneral(Text(data, size))) (void)clock.FormatGeneral(*when);
    (void)platform::ParseIsoLocal(Text(data, size));
}

// A settings file given with --settings.
inline void Settings(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("loomique-fuzz-settings-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::string error;
    platform::SettingsSources sources{
        file, {}, {}, [](const std::string&) { return std::optional<std::string>(); }};
    (void)platform::JsonSettings::Load(sources, &error);
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

// A command line, one argument a line: --set and --set-text values, times, paths, numbers.
inline void CommandLine(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"loomique"};
    std::string_view rest = Text(data, size);
    while (!rest.empty() && args.size() < 64) {
        const std::size_t end = rest.find('\n');
        args.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    (void)app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// The scripted player's plan as --autoplay reads it, before any scene runs: the step lookup, each
// step's argument checks and the steps it builds. A refused plan must say why: a step that turns
// its arguments away without a reason leaves the line ending in "': ".
inline void AutoplayPlan(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto plan = autoplay::Autoplay::Parse(Text(data, size), &error);
    if (!plan && (error.empty() || error.ends_with("': "))) __builtin_trap();
}

}  // namespace fuzz
