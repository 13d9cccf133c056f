// Names of the thread mode's controls and set pieces that the scripted player looks for, as a
// player would look for them on the screen. The scene builder gives its objects these names.
#pragma once
#include "scenes/crafting_names.h"

namespace scenes::crafting_names {

// The thread mode's canvas and play root.
inline constexpr const char* kThreadCanvas = "ThreadCanvas";
inline constexpr const char* kThreadGameplay = "ThreadGameplay";
// The thread mode's interface.
inline constexpr const char* kWoolBall = "WoolBall";  // followed by 1, 2, ...
inline constexpr const char* kNextToTwist = "NextButtonSelectThreadToTwist";
inline constexpr const char* kNextToHook = "NextButtonTwistToBending";
inline constexpr const char* kNextToCharms = "NextButtonCharmSticker";
inline constexpr const char* kNextToShowOff = "NextShowOffButton";
inline constexpr const char* kCharmTab = "CharmTab";
inline constexpr const char* kStickerTab = "StickerTab";
// The thread mode's steps and panels.
inline constexpr const char* kTwistingStep = "ThreadTwistingStep";
inline constexpr const char* kShowOffStep = "ShowOffStep";
inline constexpr const char* kCharmPanel = "CharmUI";
inline constexpr const char* kStickerPanel = "StickerUI";
inline constexpr const char* kCharmHolder = "CharmHolder";      // followed by its number
inline constexpr const char* kStickerHolder = "StickerHolder";  // followed by its number
// The thread mode's set.
inline constexpr const char* kNail = "Nail";                  // followed by 1 to 3
inline constexpr const char* kThreadHolder = "ThreadHolder";  // followed by 1 to 3

}  // namespace scenes::crafting_names
