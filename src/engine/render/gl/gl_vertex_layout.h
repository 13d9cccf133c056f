// Internal to the renderer: the attribute locations every shader and vertex array agree on.
#pragma once

namespace engine {

inline constexpr unsigned kPositionLocation = 0;
inline constexpr unsigned kNormalLocation = 1;
inline constexpr unsigned kUvLocation = 2;
inline constexpr unsigned kColorLocation = 3;
inline constexpr unsigned kLocalLocation = 4;  // 0..1 across a quad, for the shine sweep

}  // namespace engine
