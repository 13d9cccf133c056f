// What a press on a palette swatch does, shared by the swatches of both palettes: read the trio of
// colours from the swatch's first three children and mark this swatch as the chosen one.
#pragma once
#include <array>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace scoobie_mode {

inline constexpr engine::Vec4 kChosenSwatch{0.8915094f, 1.0f, 0.9838082f, 1.0f};

// The colours of the images of children 0, 1 and 2 (white where one is missing).
std::array<engine::Vec4, 3> SwatchColours(const engine::GameObject& swatch);

// Marks swatch n (1 to 12, the one whose flag is set) through this swatch's own image and whitens
// every other swatch of the panel.
void MarkChosen(engine::GameObject& self,
                const std::array<const engine::Ref<engine::GameObject>*, 12>& palettes,
                const std::array<const bool*, 12>& isPalette);

}  // namespace scoobie_mode
