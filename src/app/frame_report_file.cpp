/*
 * Turns an engine::FrameReport into JSON, a file or log lines, all from the same Summaries().
 * WriteFrameReport puts the text into a neighbouring temporary file and renames it over the target
 * only once it is complete.
 */
#include "app/frame_report_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/services.h"

namespace app {
namespace {

// The summaries hold seconds and the report promises milliseconds, so 0.02 is written as 20.
nlohmann::ordered_json SpreadJson(const engine::TimeSpread& s) {
    return {{"p50", s.p50 * 1000.0}, {"p99", s.p99 * 1000.0}, {"worst", s.worst * 1000.0}};
}

}  // namespace

std::string FrameReportJson(const engine::FrameReport& report) {
    // Made an array explicitly, so a report without scenes gives [] and not null. The ordered type
    // keeps keys in the order written here.
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (const engine::SceneFrameSummary& s : report.Summaries())
        scenes.push_back({{"scene", s.scene},
                          {"frames", s.frames},
                          {"wall", SpreadJson(s.wall)},
                          {"logic", SpreadJson(s.logic)},
                          {"physics", SpreadJson(s.physics)},
                          {"drawing", SpreadJson(s.drawing)},
                          {"present", SpreadJson(s.present)}});
    const nlohmann::ordered_json out = {{"unit", "ms"}, {"scenes", std::move(scenes)}};
    // With the replace handler, a scene name that is not valid UTF-8 gets replacement characters;
    // the default handler would throw.
    return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool WriteFrameReport(const engine::FrameReport& report, const std::filesystem::path& path,
                      std::string* error) {
    std::filesystem::path temp = path;
    // Appended to the full name, so report.json becomes report.json.tmp in the same directory and
    // the rename stays within one file system.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << FrameReportJson(report);
        // Closed before the test, because buffered data may fail to reach the disk only now. The
        // one check then covers opening, writing and closing.
        out.close();
        if (!out) {
            *error = "could not write the frame report " + temp.string();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        *error = "could not write the frame report " + path.string() + ": " + ec.message();
        // The message is already built, so ec can be reused here; an earlier report at path is
        // left as it was.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

void LogFrameSummaries(const engine::FrameReport& report) {
    for (const engine::SceneFrameSummary& s : report.Summaries())
        platform::LogInfo("frames " + engine::SummaryLine(s));
}

}  // namespace app
