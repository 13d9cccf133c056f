// Runs the real game binary, as a player's shell would, and captures what it printed.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult RunLoomique(const std::vector<std::string>& args);

// A fresh data folder, removed when the test ends.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// `--dump-prefs` of a data folder, parsed.
nlohmann::json DumpPrefs(const TempDir& dir);

// A headless run with drawing on at 1/60 s frames in the folder, quiet below warnings, then `more`.
std::vector<std::string> HeadlessGame(const TempDir& dir, std::vector<std::string> more);

// Every line of the folder's analytics.jsonl, parsed.
std::vector<nlohmann::json> AnalyticsLines(const TempDir& dir);

}  // namespace testing_support
