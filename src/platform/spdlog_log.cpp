// spdlog behind the Log interface. The logger is not registered with spdlog's global registry,
// so several instances (tests, tools) never clash by name.
#include "platform/spdlog_log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <array>

namespace platform {
namespace {

// Sends log lines to stderr and, when a path is given and can be opened, to a size-limited file
// too. The constructor joins the sinks into one logger and holds any file problem as text until
// that logger exists to report it. Write and SetLevel translate the program's levels into spdlog's
// before passing them on. Level names and values are converted both ways by their position in one
// table.
constexpr std::array<std::string_view, 6> kLevelNames = {"trace", "debug", "info",
                                                         "warn",  "error", "off"};
// A full file is rotated at 1 MiB with up to two older ones kept, so the log takes about 3 MiB at
// most.
constexpr std::size_t kLogFileBytes = 1024 * 1024;
constexpr std::size_t kLogFilesKept = 2;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    // Reached only by a value outside the enum, which is treated as info.
    return spdlog::level::info;
}

}  // namespace

SpdlogLog::SpdlogLog(LogLevel level, const std::filesystem::path& file) : level_(level) {
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::string fileProblem;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!file.empty() && std::filesystem::exists(status) &&
        !std::filesystem::is_regular_file(status)) {
        // Opening a pipe to append would hold the launch until someone reads it.
        fileProblem = "not a plain file";
    } else if (!file.empty()) {
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                file.string(), kLogFileBytes, kLogFilesKept));
            writesFile_ = true;
        } catch (const spdlog::spdlog_ex& e) {
            fileProblem = e.what();
        }
    }
    logger_ = std::make_shared<spdlog::logger>("loomique", sinks.begin(), sinks.end());
    logger_->set_pattern("[%H:%M:%S.%e] [%l] %v");
    // Warnings and errors are flushed at once; lower lines may wait in a buffer until a later
    // flush or the destructor.
    logger_->flush_on(spdlog::level::warn);
    logger_->set_level(ToSpdlog(level));
    if (!fileProblem.empty()) {
        Write(LogLevel::Warn, "log: cannot write '" + file.string() + "': " + fileProblem);
    }
}

SpdlogLog::~SpdlogLog() {
    logger_->flush();
}

void SpdlogLog::Write(LogLevel level, std::string_view line) {
    // Off is spdlog's highest level, so a line logged at it would pass the threshold instead of
    // being dropped.
    if (level == LogLevel::Off) return;
    // Passed as a plain string view, so braces in the line are not read as format fields.
    logger_->log(ToSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
}

void SpdlogLog::SetLevel(LogLevel level) {
    level_ = level;
    logger_->set_level(ToSpdlog(level));
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
        // The cast needs LogLevel to count from 0 in the order of kLevelNames: "warn" is found at
        // index 3 and becomes the value 3. Matching is case-sensitive.
        if (kLevelNames[i] == name) return static_cast<LogLevel>(i);
    }
    return std::nullopt;
}

std::string_view LogLevelName(LogLevel level) {
    const auto index = static_cast<std::size_t>(level);
    return index < kLevelNames.size() ? kLevelNames[index] : "unknown";
}

}  // namespace platform
