// Runs the real game binary, as a player's shell would, and captures what it printed.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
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

// `--dump-prefs` of a data folder, parsed; a dump that fails fails the test with what it printed
// and reads as an empty object.
nlohmann::json DumpPrefs(const std::filesystem::path& dataFolder);
inline nlohmann::json DumpPrefs(const TempDir& dir) {
    return DumpPrefs(dir.path());
}

// The number or text a dump holds under key. A key that is missing, or holds the other kind,
// fails the test naming the key and reads empty, so the test goes on to its other checks.
std::optional<int> StoredInt(const nlohmann::json& prefs, std::string_view key);
std::optional<std::string> StoredText(const nlohmann::json& prefs, std::string_view key);

// A headless run with drawing on at 1/60 s frames in the folder, quiet below warnings, then `more`.
std::vector<std::string> HeadlessGame(const TempDir& dir, std::vector<std::string> more);

// Every line of the folder's analytics.jsonl, parsed; a line that is not a JSON object fails the
// test and is left out.
std::vector<nlohmann::json> AnalyticsLines(const TempDir& dir);

}  // namespace testing_support
