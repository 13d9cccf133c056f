// Secret names, number parsing and environment names for settings.
#include "platform/setting_rules.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/settings.h"

namespace platform {
namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

bool IsSecretSettingName(std::string_view name) {
    // Besides the named ones, anything that looks like a credential is treated as one.
    return name == setting::kAdSdkKey || name == setting::kAttributionApiKey ||
           name.starts_with("rewarded_unit_") || EndsWith(name, "_key") ||
           EndsWith(name, "_secret") || EndsWith(name, "_token");
}

std::optional<double> ParseSettingNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string EnvironmentNameFor(std::string_view settingName) {
    std::string name = "LOOMIQUE_";
    for (char c : settingName) {
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

}  // namespace platform
