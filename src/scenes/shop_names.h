// Names of the shop's buttons and panels that the scripted player looks for, as a player would
// look for a button by what it shows. The scene builder gives its objects these names.
#pragma once

namespace scenes::shop_names {

// The customer view.
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kShowcaseButton = "ShowcaseButton";
inline constexpr const char* kUpgradeViewButton = "UpgradeButton";
inline constexpr const char* kSettingsButton = "SettingsButton";
inline constexpr const char* kToyStepButton = "ToyStepButton";
inline constexpr const char* kVipVideoButton = "VIPVideoButton";
inline constexpr const char* kVipNoThanksButton = "NoThanksButton";
// The mode panel: one button per mode, "ModeButton" and the mode (Thread, Beads, Scoobie,
// Typing, Popit, Pearl).
inline constexpr const char* kModeButtonPrefix = "ModeButton";
// The gift box panel: the box buttons and their locks, numbered 1 to 8 (locks from 2).
inline constexpr const char* kGiftBoxButtonPrefix = "GiftBoxButton";
inline constexpr const char* kGiftBoxLockPrefix = "GiftBoxLock";
// The other views and panels.
inline constexpr const char* kUpgradeBackButton = "UpgradeBackButton";
inline constexpr const char* kShowcaseBackButton = "ShowcaseBackButton";
inline constexpr const char* kSettingsCloseButton = "SettingsCloseButton";
inline constexpr const char* kOfflineCollectButton = "OfflineCollectButton";
inline constexpr const char* kOfflineDoubleButton = "OfflineClaim2xButton";
inline constexpr const char* kRateNowButton = "RateNowButton";
inline constexpr const char* kRateLaterButton = "RateLaterButton";

}  // namespace scenes::shop_names
