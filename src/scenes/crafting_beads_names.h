// Names of the beads mode's controls and set pieces that the scripted player looks for. The
// scene builder gives its objects these names.
#pragma once
#include "scenes/crafting_names.h"

namespace scenes::crafting_names {

inline constexpr const char* kBeadsCanvas = "BeadsCanvas";
inline constexpr const char* kBeadsGameplay = "BeadsGameplay";
// Its hook, charm and sticker choices and locks: this prefix, then "HookChoice" and the
// hook's number (its lock: "HookLock" and the hook's name) and so on.
inline constexpr const char* kBeadsPrefix = "Beads";
// The beads step: slots 1 to 12 of the scroll, the palette's swatches 1 to 8, the thread's entry.
inline constexpr const char* kBeadSlot = "BeadSlot";
inline constexpr const char* kBeadsPalette = "BeadsPalette";
inline constexpr const char* kBeadSwatch = "BeadSwatch";
inline constexpr const char* kBeadsThreadEntry = "BeadsThreadEntry";
// The dispenser's box: a tap on it drops a bead onto the thread.
inline constexpr const char* kBeadsDispenserBox = "BeadsDispenserBox";
inline constexpr const char* kBeadsHandAnimation = "BeadsHandAnimation";
// The step buttons and panels.
inline constexpr const char* kBeadsNextToHook = "NextButtonBeadsToHook";
inline constexpr const char* kBeadsNextToCharms = "NextButtonHookToChains";
inline constexpr const char* kBeadsNextToShowOff = "NextButtonChainToShowOff";
inline constexpr const char* kBeadsStep = "BeadsStep";
inline constexpr const char* kBeadsHookUI = "BeadsHookUI";
inline constexpr const char* kBeadsCharmUI = "BeadsCharmUI";
inline constexpr const char* kBeadsShowOffStep = "BeadsShowOffStep";
// The charm holders of the chosen hook's set, 1 to 5.
inline constexpr const char* kBeadsCharmHolder = "BeadsCharmHolder";

}  // namespace scenes::crafting_names
