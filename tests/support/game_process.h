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

}  // namespace testing_support
