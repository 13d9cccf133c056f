// Names of the pop-it scene's objects that the scripted player looks for. The scene builder gives
// its objects these names; the toys, the pearl box and the choice panel come with the mode.
#pragma once

namespace scenes::popit_names {

inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kAdManager = "AdManager";

}  // namespace scenes::popit_names
