// Names of the typing mode's controls and set pieces that the scripted player looks for. The
// scene builder gives its objects these names.
#pragma once
#include <string>
#include <string_view>

#include "scenes/crafting_names.h"

namespace scenes::crafting_names {

inline constexpr const char* kTypingCanvas = "TypingCanvas";
inline constexpr const char* kTypingGameplay = "TypingGameplay";
inline constexpr const char* kPearlSlot = "PearlSlot";  // followed by 1 to 6
inline constexpr const char* kPearlThread = "PearlThread";
inline constexpr const char* kThreadEntry = "PearlThreadEntry";
inline constexpr const char* kNextButtonToTyping = "NextButtonToTyping";
inline constexpr const char* kNextButtonToShowoff = "NextButtonToShowoff";
inline constexpr const char* kEraseKey = "EraseKey";
inline constexpr const char* kEmojiPageKey = "EmojiPageKey";
inline constexpr const char* kLetterPageKey = "LetterPageKey";
inline constexpr const char* kMaxCharacter = "MaxCharacter";
inline constexpr const char* kTypingKeyboard = "TypingKeyboard";
inline constexpr const char* kPearlPaletteButton = "PearlPaletteButton";
inline constexpr const char* kPearlPalette = "PearlPalette";
inline constexpr const char* kPearlSwatch = "PearlSwatch";  // followed by 1 to 8

// The key for a bead material: "KeyQ", "KeyEmoji7".
inline std::string KeyName(std::string_view material) {
    return "Key" + std::string(material);
}

}  // namespace scenes::crafting_names
