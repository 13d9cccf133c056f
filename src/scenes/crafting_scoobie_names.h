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

}  // namespace scenes::crafting_names
