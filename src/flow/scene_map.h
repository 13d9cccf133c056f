// Build indices of the game's five scenes.
#pragma once

namespace scenes {
inline constexpr int kSplash = 0;
inline constexpr int kCrafting = 1;
inline constexpr int kPopit = 2;
inline constexpr int kRunner = 3;
inline constexpr int kShop = 4;
}  // namespace scenes
