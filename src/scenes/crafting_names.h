// Names of the crafting scene's shared controls that the scripted player looks for, as a player
// would look for them on the screen: the win screen, the level prompts and the restart button.
// Each mode's own names are in its crafting_<mode>_names.h; the builders give objects these names.
#pragma once

namespace scenes::crafting_names {

inline constexpr const char* kRestartButton = "RestartButton";
// The decoration choices and their video locks, in every mode (a mode's own prefix goes first in
// the beads and scoobie modes).
inline constexpr const char* kHookChoice = "HookChoice";    // then 1 to 12, or the hook's name
inline constexpr const char* kHookLock = "HookLock";        // then the hook's name
inline constexpr const char* kCharmChoice = "CharmChoice";  // then the charm's name
inline constexpr const char* kCharmLock = "CharmLock";      // then the charm's name
inline constexpr const char* kStickerChoice = "StickerChoice";
inline constexpr const char* kStickerLock = "StickerLock";
inline constexpr const char* kDecorationsPanel = "Decorations";
// The win screen.
inline constexpr const char* kWinScreen = "SecondWinScreen";
inline constexpr const char* kClaim2xButton = "Claim2xButton";
inline constexpr const char* kNoThanksButton = "NoThanksButton";
// The level prompts.
inline constexpr const char* kUnlockCharmsOk = "UnlockCharmsOkButton";
inline constexpr const char* kUnlockStickersOk = "UnlockStickersOkButton";

}  // namespace scenes::crafting_names
