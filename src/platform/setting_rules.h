// Rules shared by every Settings implementation: which names are secret, how a text reads as a
// number, and which environment variable overrides a name.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Keys and unit identifiers: never logged, masked when settings are described.
bool IsSecretSettingName(std::string_view name);

// The whole text as a finite number; empty for anything else (no partial reads like "2s").
std::optional<double> ParseSettingNumber(std::string_view text);

// "ad_sdk_key" -> "LOOMIQUE_AD_SDK_KEY".
std::string EnvironmentNameFor(std::string_view settingName);

}  // namespace platform
