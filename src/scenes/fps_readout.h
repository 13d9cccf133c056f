// The frame-rate readout of the scenes a player plays in (shop, crafting, pop-it, runner): a
// small label in the bottom-left corner on a canvas above the game's own interface and under
// the advert's. Hidden by default: it is built only when --show-fps switched it on for the launch.
#pragma once
#include "engine/game_object.h"

namespace scenes {

inline constexpr const char* kFpsReadoutName = "FpsReadout";

void SetFpsReadoutShown(bool shown);
bool FpsReadoutShown();

// Builds the readout in the scene being built when it is shown; returns its canvas object, or
// null when it is hidden.
engine::GameObject* CreateFpsReadout();

}  // namespace scenes
