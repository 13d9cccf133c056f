// Reading back the pictures a run of the game left in its data folder.
#pragma once

#include <optional>
#include <string>

#include "engine/texture.h"
#include "support/game_process.h"

namespace testing_support {

// The decoded picture, or nothing when the file is missing, empty or damaged.
std::optional<engine::Texture> Picture(const TempDir& dir, const std::string& name);

// The share of the picture's pixels whose hue is that of `colour` under any light: the same
// proportions of red, green and blue, whatever the brightness. Every `step`-th pixel is read.
float ShareOfHue(const engine::Texture& t, engine::Vec4 colour, int step = 2);

}  // namespace testing_support
