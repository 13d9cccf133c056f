// Names of the crafting scene's controls and set pieces that the scripted player looks for, as a
// player would look for them on the screen. The scene builder gives its objects these names.
#pragma once

namespace scenes::crafting_names {

// The thread mode's interface.
inline constexpr const char* kWoolBall = "WoolBall";  // followed by 1, 2, ...
inline constexpr const char* kNextToTwist = "NextButtonSelectThreadToTwist";
inline constexpr const char* kNextToHook = "NextButtonTwistToBending";
inline constexpr const char* kNextToCharms = "NextButtonCharmSticker";
inline constexpr const char* kNextToShowOff = "NextShowOffButton";
inline constexpr const char* kHookChoice = "HookChoice";    // followed by 1 to 12
inline constexpr const char* kHookLock = "HookLock";        // followed by the hook's name
inline constexpr const char* kCharmChoice = "CharmChoice";  // followed by the charm's name
inline constexpr const char* kCharmLock = "CharmLock";      // followed by the charm's name
inline constexpr const char* kStickerChoice = "StickerChoice";
inline constexpr const char* kStickerLock = "StickerLock";
inline constexpr const char* kCharmTab = "CharmTab";
inline constexpr const char* kStickerTab = "StickerTab";
inline constexpr const char* kRestartButton = "RestartButton";
// The thread mode's set.
inline constexpr const char* kNail = "Nail";                  // followed by 1 to 3
inline constexpr const char* kThreadHolder = "ThreadHolder";  // followed by 1 to 3
// The win screen.
inline constexpr const char* kWinScreen = "SecondWinScreen";
inline constexpr const char* kClaim2xButton = "Claim2xButton";
inline constexpr const char* kNoThanksButton = "NoThanksButton";
// The level prompts.
inline constexpr const char* kUnlockCharmsOk = "UnlockCharmsOkButton";
inline constexpr const char* kUnlockStickersOk = "UnlockStickersOkButton";

}  // namespace scenes::crafting_names
