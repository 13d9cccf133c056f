// Configured values: keys, unit identifiers and links. Loaded from settings.json (data folder,
// then beside the binary, then built-in defaults) and overridable by LOOMIQUE_* environment
// variables. Secrets are never logged.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Names of the settings the game reads.
namespace setting {
inline constexpr std::string_view kAdSdkKey = "ad_sdk_key";
inline constexpr std::string_view kRewardedUnitCrafting = "rewarded_unit_crafting";  // AdManager
inline constexpr std::string_view kRewardedUnitSelection = "rewarded_unit_selection";
inline constexpr std::string_view kRewardedUnitShop = "rewarded_unit_shop";
inline constexpr std::string_view kAttributionApiKey = "attribution_api_key";
inline constexpr std::string_view kShareShortLink = "share_short_link";  // showcase frames
inline constexpr std::string_view kShareLink = "share_link";  // the last bracelet
inline constexpr std::string_view kStoreLink = "store_link";
inline constexpr std::string_view kDeviceModel = "device_model";
inline constexpr std::string_view kAdVideoSeconds = "ad_video_seconds";
inline constexpr std::string_view kAdLoadSeconds = "ad_load_seconds";
inline constexpr std::string_view kAdFailLoads = "ad_fail_loads";  // loads that fail before one works
}  // namespace setting

class Settings {
public:
    virtual ~Settings() = default;
    // Empty when unset.
    virtual std::string Get(std::string_view name) const = 0;
    virtual double GetNumber(std::string_view name, double fallback) const = 0;
    virtual bool IsSecret(std::string_view name) const = 0;
};

}  // namespace platform
