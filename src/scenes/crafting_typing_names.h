// Names of the typing mode's controls and set pieces that the scripted player looks for. The
// scene builder gives its objects these names.
#pragma once
#include "scenes/crafting_names.h"

namespace scenes::crafting_names {

inline constexpr const char* kTypingCanvas = "TypingCanvas";
inline constexpr const char* kTypingGameplay = "TypingGameplay";

}  // namespace scenes::crafting_names
