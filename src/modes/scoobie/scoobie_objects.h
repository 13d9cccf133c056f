// Small helpers the scoobie mode's weaving behaviours share: the laces' looks in and out of play,
// the path balls, the two-colour segments and the cord's turn.
#pragma once
#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/mesh_renderer.h"
#include "engine/ref.h"

namespace scoobie_mode {

// Material i of the object's renderer (its own copy, so painting it reaches every user), if any.
engine::MaterialPtr MaterialOf(const engine::Ref<engine::GameObject>& object, int index);

// A lace out of play takes the invisible look; one in play shows in its segment's colour. The
// engine's rope draws one tube, so its renderer stands for the package's mesh renderer.
void PutOutOfPlay(const engine::Ref<engine::GameObject>& rope, const engine::MaterialPtr& look);
void PutInPlay(const engine::Ref<engine::GameObject>& rope, const engine::MaterialPtr& look);

// Switches on the renderer of every ball (child) of a path.
void LightBalls(const engine::Ref<engine::GameObject>& path);

// Materials 0 and 1 of the object's renderer take the two lace colours.
void PaintTwoColours(const engine::Ref<engine::GameObject>& object, engine::Vec4 first,
                     engine::Vec4 second);

}  // namespace scoobie_mode
