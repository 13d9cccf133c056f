// Settings from a flat JSON object of texts and numbers, e.g.
//   { "ad_sdk_key": "…", "rewarded_unit_shop": "…", "ad_video_seconds": 2 }
// The first file found wins: --settings FILE, else settings.json in the data folder, else
// settings.json beside the binary. Built-in defaults (never secrets) fill what the file leaves
// out, and LOOMIQUE_<NAME> environment variables override both.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings.h"

namespace platform {

// Looks up one environment variable; empty when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

struct SettingsSources {
    std::optional<std::filesystem::path> explicitFile{};  // --settings; must exist and parse
    std::filesystem::path dataDir{};                      // empty: not searched
    std::filesystem::path binaryDir{};                    // empty: not searched
    EnvironmentLookup environment{};                      // null: the process environment
};

class JsonSettings final : public Settings {
  public:
    static constexpr std::string_view kFileName = "settings.json";

    // Null with a one-line *error when the explicit file is missing or any chosen file is bad.
    static std::unique_ptr<JsonSettings> Load(const SettingsSources& sources, std::string* error);

    std::string Get(std::string_view name) const override;
    double GetNumber(std::string_view name, double fallback) const override;
    bool IsSecret(std::string_view name) const override;

    // One "name = value" line per setting with where it came from; secrets show as "<hidden>".
    std::string Describe() const;
    // The file the values came from; empty when there was none.
    const std::filesystem::path& SourceFile() const { return sourceFile_; }

    static const std::map<std::string, std::string, std::less<>>& Defaults();

  private:
    enum class Origin { Default, File, Environment };
    struct Value {
        std::string text;
        Origin origin = Origin::Default;
    };

    explicit JsonSettings(EnvironmentLookup environment) : environment_(std::move(environment)) {}
    bool ReadFile(const std::filesystem::path& file, std::string* error);
    void ApplyEnvironment();

    EnvironmentLookup environment_;
    std::filesystem::path sourceFile_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
