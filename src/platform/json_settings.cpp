// Loading, layering and describing settings. nlohmann exceptions stop here.
#include "platform/json_settings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/setting_rules.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Builds one table of named texts in layers and remembers which layer supplied each value. Load
// writes the defaults first, then lets the file and finally the environment overwrite them, so the
// order of those calls is what sets the precedence. Get reads the finished table, GetNumber parses
// what Get returns, and Describe prints the table with each origin. Failures while loading come
// back as a null result with an error text, not as an exception.
std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

// The settings the game knows, so an environment variable can set one that no file mentions.
constexpr std::string_view kKnownNames[] = {
    setting::kAdSdkKey,
    setting::kRewardedUnitCrafting,
    setting::kRewardedUnitSelection,
    setting::kRewardedUnitShop,
    setting::kAttributionApiKey,
    setting::kShareShortLink,
    setting::kShareLink,
    setting::kStoreLink,
    setting::kDeviceModel,
    setting::kAdVideoSeconds,
    setting::kAdLoadSeconds,
    setting::kAdFailLoads,
};

// Numbers are kept as their JSON text, so 2 becomes "2" and is parsed again by GetNumber.
// Booleans, null, arrays and objects give nothing, which makes ReadFile reject the file.
std::optional<std::string> ValueText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

// Tries the data folder before the binary's folder. The error_code overload makes a path that
// cannot be examined count as not found instead of throwing.
std::optional<fs::path> FirstFound(const SettingsSources& sources) {
    std::error_code ec;
    for (const fs::path& dir : {sources.dataDir, sources.binaryDir}) {
        if (!dir.empty() && fs::is_regular_file(dir / JsonSettings::kFileName, ec)) {
            return dir / JsonSettings::kFileName;
        }
    }
    return std::nullopt;
}

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
}

// The names are indexed by the enum's value, so they must stay in the order of
// JsonSettings::Origin.
const char* OriginName(int origin) {
    static constexpr const char* kNames[] = {"default", "file", "environment"};
    return kNames[origin];
}

}  // namespace

// Built once on first use. ApplyEnvironment also consults this table to tell a real default from a
// placeholder.
const std::map<std::string, std::string, std::less<>>& JsonSettings::Defaults() {
    static const std::map<std::string, std::string, std::less<>> defaults = {
        {std::string(setting::kAdVideoSeconds), "2"},
        {std::string(setting::kAdLoadSeconds), "0.2"},
        {std::string(setting::kAdFailLoads), "0"},
        {std::string(setting::kDeviceModel), "Desktop"},
        {std::string(setting::kShareShortLink), "https://loomique.page.link/get"},
        {std::string(setting::kShareLink), "https://loomique.page.link/bracelet"},
        {std::string(setting::kStoreLink),
         "https://play.google.com/store/apps/details?id=com.vantry.loomique"},
    };
    return defaults;
}

std::unique_ptr<JsonSettings> JsonSettings::Load(const SettingsSources& sources,
                                                 std::string* error) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<JsonSettings> settings(new JsonSettings(
        sources.environment ? sources.environment : EnvironmentLookup(ProcessEnvironment)));
    for (const auto& [name, text] : Defaults()) settings->values_[name] = {text, Origin::Default};
    std::error_code ec;
    // A missing explicit file is an error and never falls back to the search, whereas finding no
    // file in the folders is fine and leaves the defaults standing.
    if (sources.explicitFile && !fs::is_regular_file(*sources.explicitFile, ec)) {
        SetError(error, "settings file '" + sources.explicitFile->string() + "' not found");
        return nullptr;
    }
    const std::optional<fs::path> file =
        sources.explicitFile ? sources.explicitFile : FirstFound(sources);
    if (file && !settings->ReadFile(*file, error)) return nullptr;
    settings->ApplyEnvironment();
    return settings;
}

// May fail after some values have been stored; Load then discards the whole object, so no
// half-read settings get out.
bool JsonSettings::ReadFile(const fs::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetError(error, "cannot read settings file '" + file.string() + "'");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    json document;
    try {
        document = json::parse(text.str());
    } catch (const json::exception& e) {
        SetError(error, "settings file '" + file.string() + "' is not valid JSON: " + e.what());
        return false;
    }
    // Valid JSON can still be a list or a bare value, which has no names to read.
    if (!document.is_object()) {
        SetError(error, "settings file '" + file.string() + "' must hold one JSON object");
        return false;
    }
    for (const auto& [name, value] : document.items()) {
        const std::optional<std::string> text = ValueText(value);
        if (!text) {
            SetError(error, "settings file '" + file.string() + "': '" + name +
                                "' must be a text or a number");
            return false;
        }
        values_[name] = {*text, Origin::File};
    }
    sourceFile_ = file;
    return true;
}

void JsonSettings::ApplyEnvironment() {
    // Adds empty placeholders for known names so the loop below looks them up too; try_emplace
    // leaves existing values alone.
    for (std::string_view known : kKnownNames) values_.try_emplace(std::string(known));
    for (auto it = values_.begin(); it != values_.end();) {
        // A variable that is set but empty still counts under the process lookup, so it replaces a
        // file's value with empty text.
        if (auto text = environment_(EnvironmentNameFor(it->first))) {
            it->second = {*text, Origin::Environment};
        }
        // Known names that nothing set stay out, so Describe lists only real values.
        if (it->second.origin == Origin::Default && !Defaults().contains(it->first)) {
            // Erasing invalidates the iterator, so the loop continues from the one erase returns.
            it = values_.erase(it);
        } else {
            ++it;
        }
    }
}

// Names in the table keep the value they had at load time, while other names are looked up afresh
// on each call. A name found nowhere gives empty text.
std::string JsonSettings::Get(std::string_view name) const {
    if (const auto it = values_.find(name); it != values_.end()) return it->second.text;
    // A name no file or default mentions can still come from the environment.
    return environment_(EnvironmentNameFor(name)).value_or("");
}

// The fallback covers text that does not parse as a number; a stored default such as "0.2" is used
// ahead of it.
double JsonSettings::GetNumber(std::string_view name, double fallback) const {
    return ParseSettingNumber(Get(name)).value_or(fallback);
}

bool JsonSettings::IsSecret(std::string_view name) const {
    return IsSecretSettingName(name);
}

std::string JsonSettings::Describe() const {
    std::string text = "settings from " +
                       (sourceFile_.empty() ? std::string("built-in defaults")
                                            : "'" + sourceFile_.string() + "'") +
                       ":";
    for (const auto& [name, value] : values_) {
        // An empty secret is printed as empty, which shows that it has no value without revealing
        // anything.
        const std::string shown = IsSecret(name) && !value.text.empty() ? "<hidden>" : value.text;
        text +=
            "\n  " + name + " = " + shown + " (" + OriginName(static_cast<int>(value.origin)) + ")";
    }
    return text;
}

}  // namespace platform
