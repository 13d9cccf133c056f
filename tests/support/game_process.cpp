#include "support/game_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {
namespace {

std::string Quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "loomique-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ProcessResult RunLoomique(const std::vector<std::string>& args) {
    TempDir capture;
    std::string command = Quote(LOOMIQUE_BINARY);
    for (const std::string& a : args) command += " " + Quote(a);
    const auto out = capture.path() / "out";
    const auto err = capture.path() / "err";
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(command.c_str());
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

nlohmann::json DumpPrefs(const TempDir& dir) {
    const ProcessResult r = RunLoomique({"--data-dir", dir.str(), "--dump-prefs"});
    if (r.exitCode != 0) return nlohmann::json();
    return nlohmann::json::parse(r.out, nullptr, false);
}

std::vector<std::string> HeadlessGame(const TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--fixed-dt",  "0.0166", "--data-dir",
                                     dir.str(),    "--log-level", "warn"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<nlohmann::json> AnalyticsLines(const TempDir& dir) {
    std::ifstream in(dir.path() / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace testing_support
