// Names of the scoobie mode's controls and set pieces that the scripted player looks for. The
// scene builder gives its objects these names.
#pragma once
#include "scenes/crafting_names.h"

namespace scenes::crafting_names {

inline constexpr const char* kScoobieCanvas = "ScoobieCanvas";
inline constexpr const char* kScoobieGameplay = "ScoobieGameplay";
// Its hook, charm and sticker choices and locks: this prefix, then "HookChoice" and the
// hook's name and so on, as the thread mode's are named.
inline constexpr const char* kScoobiePrefix = "Scoobie";
inline constexpr const char* kNextButtonG3 = "NextButtonG3";

// The set.
inline constexpr const char* kScoobieRollingStep = "RollingStep";
inline constexpr const char* kScoobieSpoolSet1 = "RollingRopeSet1";
inline constexpr const char* kScoobieSpoolSet2 = "RollingRopeSet2";
inline constexpr const char* kScoobieSpool = "Spool";  // then 1 to 6
inline constexpr const char* kScoobieLoopStep = "LoopHookStep";
inline constexpr const char* kScoobieCord = "Scoobie";
inline constexpr const char* kScoobieLaceEnd = "Thread";  // then 1 to 4, then "ControlAttachment"
inline constexpr const char* kScoobieLaceEndSuffix = "ControlAttachment";
inline constexpr const char* kScoobieThreadPath = "ThreadPath";  // then 1 to 4
inline constexpr const char* kScoobieReachPoint = "ReachPoint";  // then 1 to 4
inline constexpr const char* kScoobieCharmHolder = "ScoobieCharmHolder";
inline constexpr const char* kScoobieStickerHolder = "ScoobieStickerHolder";
inline constexpr const char* kScoobieShowOffStep = "ScoobieShowOffStep";
// The lace colours' materials: the cord's merge keeps one sub-mesh for each name.
inline constexpr const char* kScoobieLaceA = "ScoobieLaceA";
inline constexpr const char* kScoobieLaceB = "ScoobieLaceB";

// The interface.
inline constexpr const char* kScoobiePaletteButton1 = "ColourPaletteButton1";
inline constexpr const char* kScoobiePaletteButton2 = "ColourPaletteButton2";
inline constexpr const char* kScoobiePalette1 = "ColourPalette1";
inline constexpr const char* kScoobiePalette2 = "ColourPalette2";
inline constexpr const char* kScoobieSwatch = "Swatch";  // then 1 to 12, under its palette
inline constexpr const char* kScoobieClosePalette = "ClosePalette";
inline constexpr const char* kScoobieNextToLoop = "NextRollingToLoop";
inline constexpr const char* kScoobieNextToCharms = "NextHookToCharm";
inline constexpr const char* kScoobieNextToShowOff = "NextCharmToShowOff";
inline constexpr const char* kScoobieHookPanel = "ScoobieHookUI";
inline constexpr const char* kScoobieCharmPanel = "ScoobieCharms";
inline constexpr const char* kScoobieStickerPanel = "ScoobieStickers";
inline constexpr const char* kScoobieCharmTab = "ScoobieCharmTab";
inline constexpr const char* kScoobieStickerTab = "ScoobieStickerTab";
inline constexpr const char* kScoobieStretchMeter = "EmojiSliderUI";
inline constexpr const char* kScoobieHandAnimation = "ScoobieHandAnimation";

}  // namespace scenes::crafting_names
